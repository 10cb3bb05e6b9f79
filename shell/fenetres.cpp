#include "fenetres.hpp"

#include "ecrans.hpp"
#include "info.hpp"
#include "opinion.hpp"
#include "politiques.hpp"
#include "routines.hpp"

namespace {
const char* const PagesMinisteres[] = {"MinEco1", "MinSoc1", "MinInt1", "MinEco2", "MinSoc2", "MinInt2"};
}

void InstallerFenetres() {
    InstallerFenetresInfo();
    InstallerFenetresOpinion();
    // The ministry pages fill themselves from the mirror when loaded and store their fields
    // when unloaded; the mirror's routines only need to load or unload them by name.
    DefinirChargementPages([] {
        for (const char* nom : PagesMinisteres)
            ChargerEcran(QString::fromLatin1(nom));
    });
    DefinirFermeturePages([] {
        for (const char* nom : PagesMinisteres)
            DechargerEcran(QString::fromLatin1(nom));
    });
}
