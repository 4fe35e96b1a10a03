/*
 * Fills a report form from the settings, the clock and the last known position, sends it, and
 * shows the outcome in a panel. Fixes and outcomes arrive through subscriptions taken in the
 * constructor, and the map's answers through Qt signals. Most fields are members that `form`
 * gathers at sending, while depth and method are written straight to the settings, which
 * `send_to_IRD` hands over beside the form.
 */
#include "screens/report/ReportScreen.h"

#include "common/Numbers.h"
#include "screens/QtText.h"
#include "screens/report/OutcomeWording.h"

namespace nautelo {

ReportScreen::ReportScreen(const ScreenContext& context, ReportSender& sender,
                           LastPosition& position)
    : Screen(context)
    , m_sender(sender)
    , m_position(position)
    , m_picker(context)
    , m_watch(position.watch())
    , m_fixes(position.onChanged([this] { GeoData2(); }))
    , m_outcomes(sender.onFinished([this](SendOutcome outcome) { showOutcome(outcome); }))
{
    connect(&m_picker, &PositionPicker::picked, this, &ReportScreen::choosePosition);
    connect(&m_picker, &PositionPicker::unreadable, this, [this] {
        m_positionWarning = "La carte n’a pas donné de position valable.";
        emit changed();
    });
    // By now `m_outcomes` is subscribed, so even an outcome given during this call reaches
    // `showOutcome`. `m_formSent` is still false, so it is worded as that of an earlier report.
    sender.send_to_IRD();
    prefill();
}

void ReportScreen::prefill()
{
    const Store& settings = m_context.settings;
    m_date = qt(reportDate(m_context.platform.clock.local().date));
    // The last name decides: without it the field stays empty, even if a first name is stored.
    // With "A" and "B" stored, it reads "A B".
    if (const auto name = settings.get(key::user_name))
        m_name = qt(*name + ' ' + settings.text(key::user_prenom));
    m_contact = qt(settings.text(key::phoneNumber_user));
    GeoData2();
}

void ReportScreen::GeoData2()
{
    // With no point, the coordinates stay as they were, but the warning is refreshed either way.
    if (const auto point = m_position.point()) {
        m_latitude = qt(shortestDecimal(point->latitude));
        m_longitude = qt(shortestDecimal(point->longitude));
    }
    m_positionWarning = qt(m_position.warning());
    emit changed();
}

QString ReportScreen::contactLabel() const
{
    return isEmail(m_contact.toStdString()) ? "Email :" : "Téléphone :";
}

QString ReportScreen::depth() const
{
    return qt(m_context.settings.text(key::Userprofondeur));
}

void ReportScreen::setDepth(const QString& depth)
{
    m_context.settings.set(key::Userprofondeur, depth.toStdString());
    emit changed();
}

QString ReportScreen::method() const
{
    return qt(m_context.settings.text(key::Userobservation));
}

void ReportScreen::setMethod(const QString& method)
{
    m_context.settings.set(key::Userobservation, method.toStdString());
    emit changed();
}

void ReportScreen::choosePosition(const QString& latitude, const QString& longitude)
{
    // Without this, the next fix would run `GeoData2` and overwrite the chosen position. Nothing
    // here subscribes again, so the choice holds until the screen goes.
    m_fixes.reset();
    m_latitude = latitude;
    m_longitude = longitude;
    m_positionWarning.clear();
    emit changed();
}

void ReportScreen::displayMap(int stageHeight)
{
    // The app keeps a strip above the page, and the page one under its map.
    constexpr int stripHeight = 30;
    // Both strips come off the stage: a height of 600 leaves 540 for the map.
    m_picker.open(m_latitude.toStdString(), m_longitude.toStdString(),
                  stageHeight - 2 * stripHeight);
}

void ReportScreen::show_remarks()
{
    show(Panel::Remarks);
}

void ReportScreen::hide_remarks()
{
    show(Panel::None);
}

ReportForm ReportScreen::form() const
{
    return {.name = m_name.toStdString(),
            .contact = m_contact.toStdString(),
            .number = m_number.toStdString(),
            .timedSwim = m_timedSwim.toStdString(),
            .distanceSwim = m_distanceSwim.toStdString(),
            .date = m_date.toStdString(),
            .latitude = m_latitude.toStdString(),
            .longitude = m_longitude.toStdString(),
            .remarks = m_remarks.toStdString()};
}

void ReportScreen::send_to_IRD()
{
    // Set before sending, so that an outcome given during the call is already worded as this
    // form's.
    m_formSent = true;
    m_sender.send_to_IRD(makeObservation(form(), m_context.settings));
    emit changed();
}

void ReportScreen::showOutcome(SendOutcome outcome)
{
    const auto [title, text] = outcomeWording(outcome, m_formSent);
    m_outcomeTitle = qt(title);
    m_outcomeText = qt(text);
    // Every kind but Accepted opens SendLater; the title and text set above tell those cases
    // apart.
    show(outcome.kind == SendOutcome::Kind::Accepted ? Panel::Confirmation : Panel::SendLater);
}

void ReportScreen::closeNoInternet()
{
    show(Panel::None);
    // After an earlier report's outcome the user stays, with the form still to send; after the
    // form's own, there is nothing left to do here.
    if (m_formSent)
        goBackHomeIRD();
}

void ReportScreen::goBackHomeIRD()
{
    m_context.navigator.goTo(ScreenId::Home);
}

void ReportScreen::go_IRD()
{
    m_context.platform.launcher.open(m_context.endpoints.observationSite());
}

void ReportScreen::go_map_ird()
{
    m_context.platform.launcher.open(m_context.endpoints.observationMaps());
}

void ReportScreen::show(Panel panel)
{
    m_panel = panel;
    emit changed();
}

} // namespace nautelo
