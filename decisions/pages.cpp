// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages.hpp"

#include "noms.hpp"

namespace pages {
namespace {

using catalogue::FicheLevier;

// The record of lever k, set by a control of that kind.
constexpr const FicheLevier& Levier(int16_t k, Controle controle) {
    const int i = catalogue::RangFiche(k);
    if (i < 0 || catalogue::FichesLeviers[size_t(i)].saisie != controle)
        throw "a page row sets a lever of another kind, or no lever";
    return catalogue::FichesLeviers[size_t(i)];
}

constexpr Ligne Champ(std::string_view nomLegende, std::string_view nom, int16_t k, std::string_view graphe,
                      std::string_view uniteGraphe) {
    const FicheLevier& f = Levier(k, Controle::Champ);
    return {f.legende, nomLegende, Controle::Champ, nom,         k, f.aide, f.unite, {},
            0,         0,          graphe,          uniteGraphe, {}};
}
constexpr Ligne Curseur(std::string_view nomLegende, std::string_view nom, int16_t k,
                        std::string_view nomValeur) {
    const FicheLevier& f = Levier(k, Controle::Curseur);
    return {f.legende, nomLegende, Controle::Curseur, nom, k,  f.aide, f.unite,
            nomValeur, f.petitPas, f.grandPas,        {},  {}, {}};
}
constexpr Ligne Case(std::string_view nomLegende, std::string_view nom, int16_t k) {
    const FicheLevier& f = Levier(k, Controle::Case);
    return {f.legende, nomLegende, Controle::Case, nom, k, f.aide, {}, {}, 0, 0, {}, {}, {}};
}
constexpr Ligne Liste(std::string_view nomLegende, std::string_view nom, int16_t k) {
    const FicheLevier& f = Levier(k, Controle::Liste);
    return {f.legende, nomLegende, Controle::Liste, nom, k, f.aide, {}, {}, 0, 0, {}, {}, f.choix};
}

constexpr Ligne MinEco1[] = {
    Champ("l_dpin", "Text1", nom::dpin, "Command3D2", "Mds francs courants"),
    Champ("l_ipro", "Text2", nom::ipro, "Command3D1", "%"),
    Champ("l_isal", "Text3", nom::isal, "Command3D3", "%"),
    Champ("l_smic", "Text4", nom::smic, "Command3D4", "Francs courants"),
    Champ("l_tcc", "Text5", nom::tcc, "Command3D5", "francs pour 1 dollar"),
    Champ("l_tint", "Text6", nom::tint, "Command3D6", "%"),
    Curseur("l_dena", "s_dena", nom::dena, "l_dena_valeur"),
};

constexpr Ligne MinSoc1[] = {
    Champ("Label2", "Text1", nom::cspa, "Command3D6", "%"),
    Champ("Label3", "Text2", nom::cssa, "Command3D1", "%"),
    Curseur("Label4", "s_dht", nom::dht, "l_dht_valeur"),
    Champ("l_dpin", "Text3", nom::dpso, "Command3D2", "Mds francs courants"),
    Champ("Label5", "Text4", nom::allocChomage, "Command3D3", "%"),
    Champ("Label6", "Text5", nom::niveauRetraites, "Command3D4", "%"),
    Champ("Label7", "Text6", nom::prestMenage, "Command3D5", "francs courants"),
    Curseur("Label8", "s_nsv", nom::nsv, "l_nsv_valeur"),
    Champ("Label9", "Text7", nom::couvChomeurs, "Command3D7", "%"),
    Champ("Label10", "Text8", nom::couvRetraites, "Command3D8", "%"),
    Curseur("Label11", "s_reta", nom::reta, "l_reta_valeur"),
    Curseur("Label1", "s_scol", nom::scol, "l_scol_valeur"),
};

constexpr Ligne MinInt1[] = {
    Curseur("Label4", "s_dsn", nom::dsn, "l_dsn_valeur"),
    Case("Label7", "Check1", nom::ServiceFemmes),
    Liste("Label2", "Combo1", nom::immigration),
    Case("Label6", "Check2", nom::VoteFemmes),
    Case("Label5", "Check3", nom::VoteHommes),
    Case("Label1", "Check4", nom::VoteEtrangers),
    Curseur("Label3", "s_agvo", nom::agvo, "l_agvo_valeur"),
};

constexpr Ligne MinEco2[] = {
    Liste("Label1", "Combo1", nom::ChoixChange),    Liste("Label2", "Combo2", nom::ChoixBanque),
    Liste("Label3", "Combo3", nom::ChoixFiscalite), Liste("Label4", "Combo4", nom::ChoixPrix),
    Liste("Label5", "Combo5", nom::ChoixRural),
};

constexpr Ligne MinSoc2[] = {
    Liste("Label1", "Combo1", nom::ChoixEgalite),  Liste("Label2", "Combo2", nom::ChoixNaissances),
    Liste("Label3", "Combo3", nom::ChoixSecurite), Liste("Label4", "Combo4", nom::ChoixDrogue),
    Liste("Label5", "Combo5", nom::ChoixTravail),  Liste("Label6", "Combo6", nom::ChoixCulture),
};

constexpr Ligne MinInt2[] = {
    Liste("Label1", "Combo1", nom::ChoixDefense),          Liste("Label2", "Combo2", nom::ChoixDiplomatie),
    Liste("Label3", "Combo3", nom::ChoixTiersMonde),       Liste("Label4", "Combo4", nom::ChoixJustice),
    Liste("Label5", "Combo5", nom::ChoixDecentralisation), Liste("Label6", "Combo6", nom::ChoixAudiovisuel),
};

constexpr Page Table[] = {
    {ecran::MinEco1, "Mesures économiques", MinEco1, false, 0, "Command1", false},
    {ecran::MinSoc1, "Mesures sociales", MinSoc1, false, 0, "Command8", false},
    {ecran::MinInt1, "Mesures politique intérieure", MinInt1, false, 0, "Command1", false},
    {ecran::MinEco2, "Mesures spéciales - économie", MinEco2, true, 3, "Command1", true},
    {ecran::MinSoc2, "Mesures spéciales - social", MinSoc2, true, 3, "Command8", true},
    {ecran::MinInt2, "Mesures spéciales - intérieur", MinInt2, true, 3, "Command1", true},
};

// Every lever is set on one row of one page.
constexpr bool ChaqueLevierUneFois() {
    for (const catalogue::FicheLevier& f : catalogue::FichesLeviers) {
        int lignes = 0;
        for (const Page& p : Table)
            for (const Ligne& l : p.lignes)
                lignes += l.variable == f.variable;
        if (lignes != 1)
            return false;
    }
    return true;
}
static_assert(ChaqueLevierUneFois(), "each lever on one row of one page");

} // namespace

std::span<const Page> Pages() {
    return Table;
}

const Page* PageDe(std::string_view nom) {
    for (const Page& p : Table)
        if (p.nom == nom)
            return &p;
    return nullptr;
}

} // namespace pages
