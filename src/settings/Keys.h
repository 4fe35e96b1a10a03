#pragma once

#include "platform/Store.h"

#include <string>

namespace nautelo {

/// The store of the app's settings and flags, which holds the keys below.
inline constexpr std::string_view settingsStoreName = "myAppSavedData45";
/// The month picker's own store, which holds `theDateCal` and `theCityCal`.
inline constexpr std::string_view calendarStoreName = "theCalendar";

namespace key {

using Flag = Key<bool>;
using Number = Key<double>;
using Text = Key<std::string>;

// Start-up. The two languages are written together; both are unset until the first choice.
inline constexpr Flag French{"French"};
inline constexpr Flag English{"English"};
inline constexpr Number numberAppOpen{"numberAppOpen"};

// The tide board.
inline constexpr Text theCity{"theCity"};
inline constexpr Text cityByDefault{"cityByDefault"};
inline constexpr Text theDate{"theDate"};
inline constexpr Text tideStatus{"tideStatus"};
inline constexpr Text theDateCal{"theDateCal"};
inline constexpr Text theCityCal{"theCityCal"};

// What home shows only once.
inline constexpr Flag astuceDisplayed{"astuceDisplayed"};
inline constexpr Flag tutoPlayed{"tutoPlayed"};
inline constexpr Flag newfunction_showed{"newfunction_showed"};
inline constexpr Flag screen_has_been_swiped{"screen_has_been_swiped"};
inline constexpr Flag screen_has_been_swiped_vent{"screen_has_been_swiped_vent"};

// News and weather.
inline constexpr Flag messagePubWatch_read{"messagePubWatch_read"};
inline constexpr Text url_watch_saved{"url_watch_saved"};
inline constexpr Flag bmsWarning_told{"bmsWarning_told"};
inline constexpr Flag tableau_chosen{"tableau_chosen"};
inline constexpr Flag bulletin_chosen{"bulletin_chosen"};

// The reserve map.
inline constexpr Flag isSendGPSInfoToServer{"isSendGPSInfoToServer"};
inline constexpr Flag AlreadyPlayedMap{"AlreadyPlayedMap"};
inline constexpr Flag onlineMapChoosen{"onlineMapChoosen"};
inline constexpr Number myMapsVersion{"myMapsVersion"};
inline constexpr Flag smallMapsDownloaded{"smallMapsDownloaded"};
inline constexpr Flag mediumMapsDownloaded{"mediumMapsDownloaded"};
inline constexpr Flag largeMapsDownloaded{"largeMapsDownloaded"};

// The profile and the last position.
inline constexpr Text user_name{"user_name"};
inline constexpr Text user_prenom{"user_prenom"};
inline constexpr Text phoneNumber_user{"phoneNumber_user"};
inline constexpr Text phoneNumber_friend{"phoneNumber_friend"};
inline constexpr Text user_imatriculation{"user_imatriculation"};
inline constexpr Text boat{"boat"};
inline constexpr Number Userlatitude{"Userlatitude"};
inline constexpr Number Userlongitude{"Userlongitude"};
inline constexpr Text user_latitudeDegree{"user_latitudeDegree"};
inline constexpr Text user_longitudeDegree{"user_longitudeDegree"};

// The observation report.
inline constexpr Text Userprofondeur{"Userprofondeur"};
inline constexpr Text Userobservation{"Userobservation"};
inline constexpr Flag must_send_data{"must_send_data"};

// The report that waits to be sent, under the observation service's own names.
inline constexpr Text observer_name{"observer_name"};
inline constexpr Text observer_tel{"observer_tel"};
inline constexpr Text observer_email{"observer_email"};
inline constexpr Text observation_number{"observation_number"};
inline constexpr Text counting_method_timed_swim{"counting_method_timed_swim"};
inline constexpr Text counting_method_distance_swim{"counting_method_distance_swim"};
inline constexpr Text observation_datetime{"observation_datetime"};
inline constexpr Text observation_latitude{"observation_latitude"};
inline constexpr Text observation_longitude{"observation_longitude"};
inline constexpr Text depth_range{"depth_range"};
inline constexpr Text observation_method{"observation_method"};
inline constexpr Text remarks{"remarks"};

} // namespace key
} // namespace nautelo
