// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetres.hpp"

#include "BUREAU.hpp"
#include "EQUIPES.hpp"
#include "MINISTRE.hpp"
#include "REACTION.hpp"
#include "SAUVEGAR.hpp"
#include "URNES.hpp"
#include "annee.hpp"
#include "ecrans.hpp"
#include "elections.hpp"
#include "info.hpp"
#include "lectures.hpp"
#include "noms.hpp"
#include "opinion.hpp"
#include "pages.hpp"
#include "partie.hpp"
#include "politiques.hpp"
#include "raccords.hpp"
#include "rapports_fenetres.hpp"

namespace {
QString Nom(const pages::Page& p) {
    return QString::fromUtf8(p.nom.data(), qsizetype(p.nom.size()));
}
} // namespace

void InstallerFenetres() {
    InstallerFenetresInfo();
    InstallerFenetresOpinion();
    InstallerPagesMinisteres();
    InstallerFenetresEquipes();
    InstallerFenetresElections();
    InstallerRapports();
    InstallerSauvegarde();
    // The windows outside the shell reach the office and the launch dialog through these.
    raccord::Definir({[]() -> BureauDeJeu* { return OuvrirBureau(); },
                      []() -> BureauDeJeu* { return LeBureau(); }, [] { MontrerLancement(); },
                      [] { FermerEcrans(); }, [] { MontrerBilanDeFin(); }});
    // Their places in the year step.
    EtapesAnnee& e = Etapes();
    e.reactions = [] { MontrerEcranModal(NomReactions); };
    // Read when built: left open, it would show last year's reactions.
    if (!e.ecransDeLAnnee.contains(NomReactions))
        e.ecransDeLAnnee << NomReactions;
    e.presidentielle = [] { MontrerEcranModal(QString(ecran::Presidentielles)); };
    e.annonce = [](Annonce annonce) {
        if (AuxUrnes* p = PanneauElectoral())
            p->Annoncer(annonce);
    };
    e.objectifs = [] {
        if (AuxUrnes* p = PanneauElectoral())
            p->OuvrirObjectifs();
    };
    // The ministry pages fill themselves from the mirror when loaded; the mirror's routines
    // only need to load them by name.
    DefinirChargementPages([] {
        for (const pages::Page& p : pages::Pages())
            ChargerEcran(Nom(p));
    });
}
