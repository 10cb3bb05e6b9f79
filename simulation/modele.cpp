// One year of the simulation, in order, and the start of a game.
#include "modele.hpp"

#include "catalogue.hpp"
#include "interne.hpp"

namespace qv {
namespace {

struct Plage {
    int variable;
    double min, max;
};
// The ranges the decision pages accept, with the fractions their sliders add.
constexpr Plage Plages[] = {
    {n::dpin, 1, 99999},    {n::ipro, 5, 95},         {n::isal, 5, 95},          {n::smic, 150, 99999},
    {n::tcc, 0.5, 99999},   {n::tint, 1, 100},        {n::dena, 0, 100},         {n::cspa, 0.5, 99},
    {n::cssa, 0.5, 99},     {n::dht, 20, 60.8},       {n::dpso, 1, 99999},       {n::allocChomage, 0.2, 6},
    {n::niveauRetraites, 0.2, 6}, {n::prestMenage, 1, 99999}, {n::nsv, 0, 26.4}, {n::couvChomeurs, 0.01, 100},
    {n::couvRetraites, 0.01, 100}, {n::reta, 50, 80.99}, {n::scol, 12, 22.99},   {n::dsn, 0, 24.99},
    {n::agvo, 15, 25.99},
};
// Number of options of each policy choice, 176..192.
constexpr int NbOptions[] = {2, 3, 2, 3, 2, 3, 2, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2};

// Variables that cannot be negative whatever the policy.
constexpr int Positives[] = {n::bour, n::chom, n::cons, n::conv, n::coso, n::dft, n::dpto, n::expo, n::fbcf,
                             n::fbcv, n::idp, n::impo, n::mpf, n::msal, n::oft, n::pac, n::paoc, n::pib, n::pibv,
                             n::prso, n::rpto, n::tcre, n::allocFamiliales, iv::Dette, iv::PibPotentiel,
                             iv::PrixMondiaux, iv::DemandeMondiale, iv::SalaireMoyen, iv::RevenuDisponible,
                             iv::ConsoMenages, iv::Productivite, iv::Reserves, iv::PopTravail, iv::Retraites,
                             iv::Scolarises, iv::Menages, iv::Appeles, n::Electeurs, n::Etrangers,
                             n::EtrangersActifs, n::Francais, n::Inactifs, n::Hommes, n::Population, n::Femmes};

} // namespace

void BornerLeviers(Etat& e) {
    // Period 1 is the same lever, copied by the shift: both must be the value in force.
    for (int periode : {0, 1}) {
        for (const Plage& p : Plages)
            e.v(p.variable, periode) = Borne(e.v(p.variable, periode), p.min, p.max);
        for (int k = 176; k <= 192; ++k)
            e.v(k, periode) = Borne(std::round(e.v(k, periode)), 0, NbOptions[k - 176] - 1);
    }
}

void AssainirEtat(Etat& e) {
    for (int k = 0; k < NbVariables; ++k) {
        if (EstTexte(k))
            continue;
        double& x = e.v(k);
        if (!std::isfinite(x))
            x = std::isfinite(e.v(k, 1)) ? e.v(k, 1) : 0;
        // Far beyond anything a country shows; keeps the texts within the program's buffer.
        x = std::clamp(x, -1e12, 1e12);
    }
    for (int k : Positives)
        e.v(k) = std::max(e.v(k), 0.0);
}

void NouvellePartie(Etat& e) {
    e.reactions.clear();
    // In play, the year before holds the levers last in force; the starting state holds 1988's.
    for (int16_t k : catalogue::Leviers)
        e.v(k, 1) = e.v(k, 0);
    e.v(iv::AnneesPouvoir) = 0;
    ChargerRecord(e);
}

void CalculerAnnee(Etat& e, const Variante* variante) {
    e.v(var::Annee) = e.v(var::Annee, 1) + 1;
    BornerLeviers(e);
    CalculerMonde(e);
    if (variante && variante->apresMonde)
        variante->apresMonde(e);
    CalculerPopulation(e);
    CalculerEconomie(e);
    AssainirEtat(e);
    CalculerOpinion(e);
    CalculerCandidats(e);
    AssainirEtat(e);
    if (!variante)
        MettreAJourRecord(e);
    ChoisirReactions(e);
}

} // namespace qv
