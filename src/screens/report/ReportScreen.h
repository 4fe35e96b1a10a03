/*
 * Declares the report form as a QML object whose properties are mostly plain members, with one
 * `changed` signal for all that can vary. QML writes the typed fields directly and calls the
 * invokable methods for the rest. The sender and the position source belong to others and are held
 * by reference, so both must outlive the screen, while the map picker is its own. Three
 * subscriptions tie the screen to them for as long as they are held.
 */
#pragma once

#include "reports/LastPosition.h"
#include "reports/ReportSender.h"
#include "screens/Screen.h"
#include "screens/report/PositionPicker.h"

namespace nautelo {

/// The form that reports crown-of-thorns starfish. On entry it also sends a report that waits.
class ReportScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString contact MEMBER m_contact NOTIFY changed)
    Q_PROPERTY(QString contactLabel READ contactLabel NOTIFY changed)
    Q_PROPERTY(QString number MEMBER m_number NOTIFY changed)
    Q_PROPERTY(QString timedSwim MEMBER m_timedSwim NOTIFY changed)
    Q_PROPERTY(QString distanceSwim MEMBER m_distanceSwim NOTIFY changed)
    Q_PROPERTY(QString date MEMBER m_date NOTIFY changed)
    Q_PROPERTY(QString latitude MEMBER m_latitude NOTIFY changed)
    Q_PROPERTY(QString longitude MEMBER m_longitude NOTIFY changed)
    Q_PROPERTY(QString positionWarning MEMBER m_positionWarning NOTIFY changed)
    Q_PROPERTY(QString depth READ depth WRITE setDepth NOTIFY changed)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY changed)
    Q_PROPERTY(QString remarks MEMBER m_remarks NOTIFY changed)
    Q_PROPERTY(bool hasSite READ hasSite CONSTANT)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(Panel panel MEMBER m_panel NOTIFY changed)
    Q_PROPERTY(QString outcomeTitle MEMBER m_outcomeTitle NOTIFY changed)
    Q_PROPERTY(QString outcomeText MEMBER m_outcomeText NOTIFY changed)
    Q_PROPERTY(nautelo::PositionPicker* picker READ picker CONSTANT)

public:
    // One value rather than a flag for each panel, so that opening one closes the other.
    enum class Panel { None, Remarks, Confirmation, SendLater };
    Q_ENUM(Panel)

    ReportScreen(const ScreenContext& context, ReportSender& sender, LastPosition& position);

    QString contactLabel() const;
    // Depth and method have no member here: their getters and setters go to the settings, so what
    // is typed is there again when the form is next opened in the same run.
    QString depth() const;
    void setDepth(const QString& depth);
    QString method() const;
    void setMethod(const QString& method);
    // Tells whether there is an address for `go_IRD` to open.
    bool hasSite() const { return !m_context.endpoints.observationSite().empty(); }
    // Asked of the sender at each read. QML learns of a new value only through `changed`, which
    // `send_to_IRD` and `showOutcome` emit.
    bool sending() const { return m_sender.isSending(); }
    PositionPicker* picker() { return &m_picker; }

    /// Takes a position of the user's own, which later fixes leave alone.
    Q_INVOKABLE void choosePosition(const QString& latitude, const QString& longitude);
    Q_INVOKABLE void displayMap(int stageHeight);
    Q_INVOKABLE void show_remarks();
    Q_INVOKABLE void hide_remarks();
    Q_INVOKABLE void send_to_IRD();
    Q_INVOKABLE void closeNoInternet();
    Q_INVOKABLE void goBackHomeIRD();
    Q_INVOKABLE void go_IRD();
    Q_INVOKABLE void go_map_ird();

signals:
    void changed();

private:
    void prefill();
    void GeoData2();
    ReportForm form() const;
    void showOutcome(SendOutcome outcome);
    void show(Panel panel);

    ReportSender& m_sender;
    const LastPosition& m_position;
    PositionPicker m_picker;
    QString m_name;
    QString m_contact;
    QString m_number;
    QString m_timedSwim;
    QString m_distanceSwim;
    QString m_date;
    QString m_latitude;
    QString m_longitude;
    // Has two sources: `GeoData2` copies the position's own warning, and the picker's `unreadable`
    // sets one about the map. The later replaces the earlier, and `choosePosition` clears it.
    QString m_positionWarning;
    QString m_remarks;
    Panel m_panel = Panel::None;
    QString m_outcomeTitle;
    QString m_outcomeText;
    /// The send under way, or just over, is of this form and not only of an earlier report.
    bool m_formSent = false;
    // The subscriptions stand last because members are built in declaration order and destroyed in
    // reverse: the fields their handlers use exist before them and outlast them. `m_watch` is
    // apart from `m_fixes`, so `choosePosition` can drop the handler and leave the watch as it is.
    Subscription m_watch;
    Subscription m_fixes;
    Subscription m_outcomes;
};

} // namespace nautelo
