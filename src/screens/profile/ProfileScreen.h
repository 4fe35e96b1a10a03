#pragma once

#include "screens/Screen.h"
#include "screens/profile/PhoneField.h"
#include "settings/Keys.h"

#include <initializer_list>

namespace nautelo {

/// The form that says who the user is and whom to warn.
class ProfileScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString firstName MEMBER m_firstName NOTIFY changed)
    Q_PROPERTY(QString registration MEMBER m_registration NOTIFY changed)
    Q_PROPERTY(nautelo::PhoneField* phone READ phone CONSTANT)
    Q_PROPERTY(nautelo::PhoneField* friendPhone READ friendPhone CONSTANT)
    Q_PROPERTY(QStringList boats READ boats CONSTANT)
    Q_PROPERTY(QString boatPrompt MEMBER m_boatPrompt CONSTANT)
    Q_PROPERTY(int boatIndex MEMBER m_boatIndex NOTIFY changed)
    Q_PROPERTY(QString saveWarning MEMBER m_saveWarning NOTIFY changed)

public:
    explicit ProfileScreen(const ScreenContext& context);

    PhoneField* phone() { return &m_phone; }
    PhoneField* friendPhone() { return &m_friendPhone; }
    static QStringList boats();

    /// Both stay on the form, and say so, when the profile cannot be written to storage.
    Q_INVOKABLE void boatSelected(int index);
    Q_INVOKABLE void saveAndBack();
    /// Saves as `saveAndBack` does. When it cannot, it stays to say so once, and the next close
    /// leaves as the Back key does.
    Q_INVOKABLE void closeInfos();

signals:
    void changed();

private:
    /// Writes the five texts, and the craft type picked, and keeps them.
    bool saveTexts();
    /// Saves the store, or puts the keys back as storage holds them and tells why they are not.
    bool keep(std::initializer_list<key::Text> written);

    QString m_name;
    QString m_firstName;
    QString m_registration;
    PhoneField m_phone;
    PhoneField m_friendPhone;
    QString m_boatPrompt;
    int m_boatIndex = -1;
    QString m_saveWarning;
    bool m_closeFailed = false;
};

} // namespace nautelo
