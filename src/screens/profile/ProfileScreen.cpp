#include "screens/profile/ProfileScreen.h"

#include "reports/Profile.h"
#include "screens/QtText.h"

#include <tuple>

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
    std::ignore = m_context.settings.save();
    emit changed();
}

void ProfileScreen::saveAndBack()
{
    Store& settings = m_context.settings;
    settings.set(key::user_name, m_name.toStdString());
    settings.set(key::user_prenom, m_firstName.toStdString());
    settings.set(key::phoneNumber_user, m_phone.number());
    settings.set(key::phoneNumber_friend, m_friendPhone.number());
    settings.set(key::user_imatriculation, m_registration.toStdString());
    if (settings.save())
        return m_context.navigator.goTo(ScreenId::Home);
    // The alert would go without them after the next start.
    m_saveWarning = "Vos informations n’ont pas pu être enregistrées sur cet appareil. "
                    "Libérez de l’espace de stockage, puis réessayez.";
    emit changed();
}

} // namespace nautelo
