#include "screens/report/OutcomeWording.h"

namespace nautelo {
namespace {

using enum SendOutcome::Kind;

/// There is room for one report that waits.
constexpr const char* replacedByTheNext =
    "\n\nAttention\u00A0: si un nouveau signalement ne peut pas partir, il le remplacera.";

OutcomeWording thanks(SendOutcome outcome, bool ofTheForm)
{
    std::string text = ofTheForm ? "Merci\u00A0! Votre signalement a bien été reçu."
                                 : "Merci\u00A0! Le signalement qui attendait a bien été reçu.";
    if (outcome.stillPending)
        text += "\nLe précédent n’a pas pu partir\u00A0: il reste en attente.";
    return {"Signalement envoyé", text};
}

std::string obstacle(SendOutcome::Kind kind)
{
    if (kind == Offline)
        return "Pas de connexion Internet.";
    if (kind == NoService)
        return "Aucun service de signalement n’est configuré sur cet appareil.";
    return "Le service d’observation n’a pas confirmé la réception.";
}

/// What became of the report, before any word of the one that waits.
OutcomeWording account(SendOutcome outcome, bool ofTheForm)
{
    if (outcome.kind == Accepted)
        return thanks(outcome, ofTheForm);
    const std::string why = obstacle(outcome.kind);
    if (outcome.unsaved) {
        return {
            "Signalement non enregistré",
            why
                + " Votre signalement n’a pas pu être enregistré sur cet appareil\u00A0: il sera "
                  "perdu si Nautelo se ferme avant son envoi."};
    }
    // Without a service, nothing will take it in this run.
    if (ofTheForm && outcome.kind == NoService)
        return {"Signalement conservé", why + " Votre signalement y reste enregistré, en attente."};
    if (ofTheForm) {
        return {"Signalement en attente",
                why + " Votre signalement est enregistré sur cet appareil et partira plus tard."};
    }
    return {"Un signalement attend déjà", why + " Votre précédent signalement reste en attente."};
}

} // namespace

OutcomeWording outcomeWording(SendOutcome outcome, bool ofTheForm)
{
    auto wording = account(outcome, ofTheForm);
    // Whatever keeps it, the next report that cannot go takes its place.
    if (outcome.stillPending)
        wording.text += replacedByTheNext;
    return wording;
}

} // namespace nautelo
