#include "screens/profile/ProfileScreen.h"

#include "reports/Profile.h"
#include "screens/QtText.h"

#include <utility>

namespace nautelo {

ProfileScreen::ProfileScreen(const ScreenContext& context)
    : Screen(context)
    , m_name(qt(context.settings.text(key::user_name)))
    , m_firstName(qt(context.settings.text(key::user_prenom)))
    , m_registration(qt(context.settings.text(key::user_imatriculation)))
    , m_phone(context.settings.text(key::phoneNumber_user))
    , m_friendPhone(context.settings.text(key::phoneNumber_friend))
    , m_boatPrompt(qt(context.settings.get(key::boat).value_or("Choisir un type de flotteur")))
{
}

QStringList ProfileScreen::boats()
{
    QStringList labels;
    for (const auto label : craftTypes)
        labels.append(qt(label));
    return labels;
}

void ProfileScreen::boatSelected(int index)
{
    m_boatIndex = index;
    m_context.settings.set(key::boat, std::string(craftTypes.at(index)));
    keep({key::boat});
    emit changed();
}

void ProfileScreen::saveAndBack()
{
    if (saveTexts())
        return m_context.navigator.goTo(ScreenId::Home);
    emit changed();
}

void ProfileScreen::closeInfos()
{
    // The first close that cannot save stays, to show why. The user who closes again has read it,
    // and leaves with the store as storage holds it.
    if (saveTexts() || std::exchange(m_closeFailed, true))
        return m_context.navigator.goTo(ScreenId::Home);
    emit changed();
}

bool ProfileScreen::saveTexts()
{
    Store& settings = m_context.settings;
    settings.set(key::user_name, m_name.toStdString());
    settings.set(key::user_prenom, m_firstName.toStdString());
    settings.set(key::phoneNumber_user, m_phone.number());
    settings.set(key::phoneNumber_friend, m_friendPhone.number());
    settings.set(key::user_imatriculation, m_registration.toStdString());
    // Again, for a pick that could not be kept when it was made.
    if (m_boatIndex >= 0)
        settings.set(key::boat, std::string(craftTypes.at(m_boatIndex)));
    return keep({key::user_name, key::user_prenom, key::phoneNumber_user, key::phoneNumber_friend,
                 key::user_imatriculation, key::boat});
}

bool ProfileScreen::keep(std::initializer_list<key::Text> written)
{
    const Status saved = m_context.settings.save();
    if (saved) {
        // What the warning said is no longer so.
        m_saveWarning.clear();
        m_closeFailed = false;
        return true;
    }
    // The store goes on as storage holds it, so that neither the alert nor the next visit takes
    // for kept what is not. What the user typed stays on the form, for another try.
    for (const auto key : written)
        m_context.settings.revert(key);
    m_saveWarning = "Vos informations n’ont pas pu être enregistrées sur cet appareil.";
    if (saved.error().noRoom)
        m_saveWarning += " Libérez de l’espace de stockage, puis réessayez.";
    return false;
}

} // namespace nautelo
