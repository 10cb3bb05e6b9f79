#include "elections.hpp"

#include "PRESIDEN.hpp"
#include "RECORDS.hpp"
#include "URNES.hpp"
#include "annee.hpp"
#include "ecrans.hpp"

void InstallerFenetresElections() {
    DefinirFabrique(QStringLiteral("Présidentielles"), [] { return new Presidentielles; });
    DefinirFabrique(QStringLiteral("HighScore"), [] { return new HighScore; });
    EtapesAnnee& e = Etapes();
    e.presidentielle = [] { MontrerEcranModal(QStringLiteral("Présidentielles")); };
    e.annonce = [](int annonce) {
        if (AuxUrnes* p = PanneauElectoral())
            p->Annoncer(annonce);
    };
    e.objectifs = [] {
        if (AuxUrnes* p = PanneauElectoral())
            p->OuvrirObjectifs();
    };
}
