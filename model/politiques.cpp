// SPDX-License-Identifier: GPL-3.0-or-later
#include "politiques.hpp"

#include "indices.hpp"
#include "leviers.hpp"
#include "routines.hpp"

namespace {

constexpr int NoteChomage = nom::NotesAbsolues + 1, NoteSolde = nom::NotesAbsolues + 3;
constexpr int ChoixDiplomatie = nom::Choix + 1, ChoixCulture = nom::Choix + 16;

double V(int k) {
    return NombreBibliothequeA(k, 1);
}
double W(int k) {
    return NombreBibliothequeA(k, 2);
}

// The plan being drawn up: the advisers round to hundredths within the range a page shows.
thread_local ValeursLeviers* plan = nullptr;
void Fixer(int k, double x) {
    const catalogue::Plage& p = catalogue::Plages()[ValeursLeviers::Place(k)];
    (*plan)[k] = BornerArrondi(p.min, x, p.max);
}

void Cabinet() {
    double p = Maxi(0, V(nom::inf));
    double g = Maxi(0, V(nom::cpib));
    double m = (1 + 0.8 * p / 100) * (1 + 0.6 * g / 100);
    Fixer(nom::tint, 1.33 * p + 0.5);
    Fixer(nom::smic, V(nom::smic) * m);
    Fixer(nom::dpin, V(nom::dpin) * m);
    Fixer(nom::dpso, V(nom::dpso) * m);
    Fixer(nom::prestMenage, V(nom::prestMenage) * m);
}

void Relance() {
    Cabinet();
    Fixer(nom::tint, V(nom::tint) - 1.3);
    Fixer(nom::smic, V(nom::smic) * 1.035);
    Fixer(nom::dpin, V(nom::dpin) * 1.03);
    Fixer(nom::ipro, V(nom::ipro) - 1);
    Fixer(nom::prestMenage, V(nom::prestMenage) * 1.03);
    Fixer(nom::dpso, V(nom::dpso) * 1.02);
    Fixer(nom::isal, V(nom::isal) - 1);
    Fixer(nom::ChoixRural, 0);
    Fixer(nom::ChoixBanque, 1);
    Fixer(nom::ChoixFiscalite, 1);
    if (MNombre(NoteChomage) < 40) {
        Fixer(nom::scol, V(nom::scol) + 1);
        Fixer(nom::reta, V(nom::reta) - 1);
        Fixer(nom::immigration, 2);
        Fixer(nom::nsv, V(nom::nsv) + 1);
        Fixer(nom::dht, V(nom::dht) - 1);
        Fixer(nom::ChoixRural, 1);
    }
}

void Stabilite() {
    Cabinet();
    double f = 1 + V(nom::inf) / 70;
    Fixer(nom::tint, V(nom::tint) + 3);
    // An inflation of -70 % or below would divide by zero or flip the sign: keep the wage.
    Fixer(nom::smic, f > 0 ? V(nom::smic) / f : V(nom::smic));
    Fixer(nom::dpin, V(nom::dpin));
    Fixer(nom::dpso, W(nom::dpso));
    Fixer(nom::prestMenage, V(nom::prestMenage));
    // Without benefits or spending there is nothing to rebalance against: ratios of 1.
    double prestations = W(nom::prso), depenses = MNombre(nom::dpto);
    double r = prestations != 0 ? 1 + 0.5 * W(nom::socq) / prestations : 1;
    double s = depenses != 0 ? 1 + 0.5 * V(nom::dfpu) / depenses : 1;
    Fixer(nom::ipro, V(nom::ipro) / s);
    Fixer(nom::isal, V(nom::isal) / s);
    Fixer(nom::cspa, V(nom::cspa) / r);
    Fixer(nom::cssa, V(nom::cssa) / r);
    Fixer(nom::ChoixPrix, 1);
    Fixer(nom::ChoixFiscalite, 0);
    Fixer(nom::ChoixBanque, 0);
    Fixer(ChoixCulture, 0);
    Fixer(nom::ChoixRural, 0);
    if (MNombre(NoteSolde) < 40) {
        Fixer(nom::ChoixChange, 0);
        Fixer(ChoixDiplomatie, 0);
        // A team pledged to keep the franc's value would not hear of a devaluation: the
        // exchange rate stays where the player left it.
    }
}

} // namespace

ValeursLeviers LeviersAvecPolitique(Politique p) {
    ValeursLeviers v = LeviersEnCours();
    plan = &v;
    switch (p) {
    case Politique::Maintien:
        Cabinet();
        break;
    case Politique::Relance:
        Relance();
        break;
    case Politique::Rigueur:
        Stabilite();
        break;
    }
    plan = nullptr;
    return v;
}

void AppliquerPolitique(Politique p) {
    ChangerLeviers(LeviersAvecPolitique(p));
}

void PolitiqueCabinet() {
    AppliquerPolitique(Politique::Maintien);
}
void PolitiqueRelance() {
    AppliquerPolitique(Politique::Relance);
}
void PolitiqueStabilite() {
    AppliquerPolitique(Politique::Rigueur);
}

std::vector<ChangementLevier> PlanDePolitique(Politique p) {
    const ValeursLeviers apres = LeviersAvecPolitique(p);
    std::vector<ChangementLevier> changements;
    for (int16_t k : catalogue::Leviers)
        if (apres[k] != MNombre(k))
            changements.push_back({k, M(k), apres[k]});
    return changements;
}
