#include "screens/profile/PhoneField.h"

#include "reports/Profile.h"
#include "screens/QtText.h"

namespace nautelo {

PhoneField::PhoneField(std::string number)
    : m_number(std::move(number))
{
}

QString PhoneField::text() const
{
    return qt(m_number);
}

int PhoneField::edit(const QString& edited, int caret)
{
    const auto [head, tail] =
        onPhoneInput(m_number, {edited.left(caret).toStdString(), edited.mid(caret).toStdString()});
    m_number = head + tail;
    emit changed(); // Even for the same number: the view holds what was refused.
    return static_cast<int>(head.size());
}

} // namespace nautelo
