#include "opinion.hpp"

#include "JOURNALI.hpp"
#include "REACTION.hpp"
#include "SONDAGES.hpp"
#include "annee.hpp"
#include "ecrans.hpp"

void InstallerFenetresOpinion() {
    DefinirFabrique(NomReactions, [] { return new RevueDePresse; });
    DefinirFabrique(NomJournalistes, [] { return new Journalistes; });
    DefinirFabrique(NomSondages, [] { return new Sondages; });
    Etapes().reactions = [] { MontrerEcranModal(NomReactions); };
    // Read when built: left open, it would show last year's reactions.
    if (!Etapes().ecransDeLAnnee.contains(NomReactions))
        Etapes().ecransDeLAnnee << NomReactions;
}
