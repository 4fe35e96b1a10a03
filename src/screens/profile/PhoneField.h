#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// A phone number that is being typed.
class PhoneField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the profile")
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit PhoneField(std::string number);

    const std::string& number() const { return m_number; }
    QString text() const;

    /// Takes what it may of an edit, and returns where the caret belongs.
    Q_INVOKABLE int edit(const QString& edited, int caret);

signals:
    void changed();

private:
    std::string m_number;
};

} // namespace nautelo
