/*
 * Turns the observation form into a list of named fields, writes that list as JSON, and keeps one
 * unsent report in the settings. The must_send_data flag alone decides whether the stored fields
 * count as a pending report. Saving replaces the fields and raises the flag; clearing only lowers
 * it.
 */
#include "reports/Observation.h"

#include "common/Text.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace nautelo {
namespace {

// Must hold every key that makeObservation can emit. One left out would not be restored with a
// pending report, nor removed when the next one replaces it.
constexpr std::array reportKeys{
    key::observer_name,
    key::observer_tel,
    key::observer_email,
    key::observation_number,
    key::counting_method_timed_swim,
    key::counting_method_distance_swim,
    key::observation_datetime,
    key::observation_latitude,
    key::observation_longitude,
    key::depth_range,
    key::observation_method,
    key::remarks,
};

} // namespace

bool isEmail(std::string_view contact)
{
    // Only tells an e-mail address from a phone number; it does not validate either.
    return contains(contact, "@");
}

std::string reportDate(Date date)
{
    // The month index counts from zero, so March is 2 and is written as 3. Nothing is padded.
    return std::to_string(yearOf(date)) + '-' + std::to_string(monthIndex(date) + 1) + '-'
           + std::to_string(dayOfMonth(date));
}

Observation makeObservation(const ReportForm& form, const Store& settings)
{
    Observation report{
        {key::observer_name, form.name},
        {isEmail(form.contact) ? key::observer_email : key::observer_tel, form.contact},
        {key::observation_number, form.number},
        {key::counting_method_timed_swim, form.timedSwim},
        {key::counting_method_distance_swim, form.distanceSwim},
        {key::observation_datetime, form.date},
        {key::observation_latitude, form.latitude},
        {key::observation_longitude, form.longitude},
    };
    if (const auto depth = settings.get(key::Userprofondeur))
        report.emplace_back(key::depth_range, *depth);
    if (const auto method = settings.get(key::Userobservation))
        report.emplace_back(key::observation_method, *method);
    // Added after the optional fields, which keeps the order the same as in reportKeys.
    report.emplace_back(key::remarks, form.remarks);
    return report;
}

std::string toJson(const Observation& report)
{
    using Json = nlohmann::ordered_json;
    // The ordered type writes the fields in the order of the report instead of sorting them by
    // name.
    Json object = Json::object();
    for (const auto& [field, value] : report)
        object[std::string(field.name)] = value;
    // Invalid UTF-8 in a typed text becomes a replacement character; the default handler would
    // throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Observation> pendingReport(const Store& settings)
{
    if (!settings.isTrue(key::must_send_data))
        return std::nullopt;
    Observation report;
    for (const auto field : reportKeys) {
        // An absent field stays absent, so a depth that was never chosen does not come back as an
        // empty text.
        if (const auto value = settings.get(field))
            report.emplace_back(field, *value);
    }
    return report;
}

void savePendingReport(Store& settings, const Observation& report)
{
    // Without this, a report with an e-mail contact would keep the phone number of the one before
    // it.
    for (const auto field : reportKeys)
        settings.remove(field);
    for (const auto& [field, value] : report)
        settings.set(field, value);
    settings.set(key::must_send_data, true);
    std::ignore = settings.save();
}

void clearPendingReport(Store& settings)
{
    // The field values stay in the store, ignored, until the next pending report removes them.
    settings.set(key::must_send_data, false);
    std::ignore = settings.save();
}

} // namespace nautelo
