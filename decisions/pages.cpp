#include "pages.hpp"

namespace pages {
namespace {

constexpr Ligne Champ(std::string_view legende, std::string_view nomLegende, std::string_view nom, int16_t k,
                      int16_t aide, std::string_view unite, std::string_view graphe,
                      std::string_view uniteGraphe) {
    return {legende, nomLegende, Controle::Champ, nom, k, aide, unite, {}, 0, 0, graphe, uniteGraphe, {}};
}
constexpr Ligne Curseur(std::string_view legende, std::string_view nomLegende, std::string_view nom,
                        int16_t k, int16_t aide, std::string_view nomValeur, std::string_view unite,
                        int8_t petit, int8_t grand) {
    return {legende, nomLegende, Controle::Curseur, nom, k, aide, unite, nomValeur, petit, grand, {}, {}, {}};
}
constexpr Ligne Case(std::string_view legende, std::string_view nomLegende, std::string_view nom, int16_t k,
                     int16_t aide) {
    return {legende, nomLegende, Controle::Case, nom, k, aide, {}, {}, 0, 0, {}, {}, {}};
}
constexpr Ligne Liste(std::string_view legende, std::string_view nomLegende, std::string_view nom, int16_t k,
                      int16_t aide, std::array<std::string_view, 3> items) {
    return {legende, nomLegende, Controle::Liste, nom, k, aide, {}, {}, 0, 0, {}, {}, items};
}

constexpr Ligne MinEco1[] = {
    Champ("Investissements Publics", "l_dpin", "Text1", 13, 31, "Mds francs", "Command3D2",
          "Mds francs courants"),
    Champ("Taux d'imposition des entreprises et de la propriété", "l_ipro", "Text2", 26, 78, "%",
          "Command3D1", "%"),
    Champ("Taux d'imposition des salariés", "l_isal", "Text3", 27, 79, "%", "Command3D3", "%"),
    Champ("Salaire Minimum", "l_smic", "Text4", 45, 65, "francs", "Command3D4", "Francs courants"),
    Champ("Taux de change Franc / Dollar", "l_tcc", "Text5", 51, 73, "ff pour 1 $", "Command3D5",
          "francs pour 1 dollar"),
    Champ("Taux d'intérêt annuel", "l_tint", "Text6", 57, 72, "%", "Command3D6", "%"),
    Curseur("Degré de nationalisation", "l_dena", "s_dena", 9, 15, "l_dena_valeur", " %", 1, 10),
};

constexpr Ligne MinSoc1[] = {
    Champ("Taux de cotisation sociales patronales", "Label2", "Text1", 7, 75, "%", "Command3D6", "%"),
    Champ("Taux de cotisation sociales des salariés", "Label3", "Text2", 8, 71, "%", "Command3D1", "%"),
    Curseur("Durée hebdomadaire du travail", "Label4", "s_dht", 12, 24, "l_dht_valeur", " h", 1, 1),
    Champ("Dépenses de Solidarité", "l_dpin", "Text3", 15, 18, "Mds francs", "Command3D2",
          "Mds francs courants"),
    Champ("Allocations chômage (Unité SMIC)", "Label5", "Text4", 28, 7, "", "Command3D3", "%"),
    Champ("Niveau des retraites (Unité SMIC)", "Label6", "Text5", 29, 8, "", "Command3D4", "%"),
    Champ("Prestations sociales par ménage", "Label7", "Text6", 30, 62, "francs", "Command3D5",
          "francs courants"),
    Curseur("Nombre de semaines de congés payés", "Label8", "s_nsv", 33, 47, "l_nsv_valeur", "", 1, 1),
    Champ("Pourcentage de chômeurs indemnisés", "Label9", "Text7", 49, 2, "%", "Command3D7", "%"),
    Champ("Pourcentage de retraités aidés", "Label10", "Text8", 50, 3, "%", "Command3D8", "%"),
    Curseur("Age de la retraite", "Label11", "s_reta", 42, 4, "l_reta_valeur", " ans", 1, 1),
    Curseur("Age de la scolarité obligatoire", "Label1", "s_scol", 44, 5, "l_scol_valeur", " ans", 1, 1),
};

constexpr Ligne MinInt1[] = {
    Curseur("Durée du Service National", "Label4", "s_dsn", 17, 23, "l_dsn_valeur", " mois", 2, 2),
    Case("Service pour les femmes", "Label7", "Check1", 131, 66),
    Liste("Politique d'immigration", "Label2", "Combo1", 23, 56, {"libre", "bloquée", "retours"}),
    Case("Droit de vote pour les femmes", "Label6", "Check2", 132, 20),
    Case("Droit de vote pour les hommes", "Label5", "Check3", 133, 21),
    Case("Droit de vote pour les étrangers", "Label1", "Check4", 134, 19),
    Curseur("Age minimum pour voter", "Label3", "s_agvo", 0, 6, "l_agvo_valeur", " ans", 1, 1),
};

constexpr Ligne MinEco2[] = {
    Liste("Change", "Label1", "Combo1", 182, 182, {"Contrôle des frontières", "Liberté des changes"}),
    Liste("Banque", "Label2", "Combo2", 183, 183, {"Contrôle du crédit", "Déréglementation bancaire"}),
    Liste("Fiscalité", "Label3", "Combo3", 184, 184, {"Inquisition fiscale", "Bienveillance"}),
    Liste("Prix", "Label4", "Combo4", 185, 185, {"Liberté totale", "Contrôles rigoureux"}),
    Liste("Monde rural", "Label5", "Combo5", 186, 186,
          {"Laissons jouer le marché", "Subventions généralisées"}),
};

constexpr Ligne MinSoc2[] = {
    Liste("Egalité des sexes", "Label1", "Combo1", 187, 187,
          {"Politique de quotas", "Pas du ressort de l'Etat", "Les femmes au foyer"}),
    Liste("Naissances", "Label2", "Combo2", 188, 188,
          {"IVG et pilule interdites", "Libre choix aux femmes", "Impôt sur le 3ème enfant"}),
    Liste("Sécurité", "Label3", "Combo3", 189, 189, {"Plutôt flic que faible", "Un problème de société"}),
    Liste("Drogue", "Label4", "Combo4", 190, 190, {"Légalisation du H", "La mort pour les dealers"}),
    Liste("Droit du travail", "Label5", "Combo5", 191, 191,
          {"Il ne faut pas gêner les PME", "Sévère pour les exploiteurs"}),
    Liste("Culture", "Label6", "Combo6", 192, 192,
          {"Diminution des subventions", "Un Beaubourg dans chaque rue"}),
};

constexpr Ligne MinInt2[] = {
    Liste("Défense Nationale", "Label1", "Combo1", 176, 176, {"Démilitarisation", "Prêt à intervenir"}),
    Liste("Diplomatie", "Label2", "Combo2", 177, 177,
          {"Atlantisme", "Alignement sur la Suisse", "Alliance Franco-Russe"}),
    Liste("Tiers-Monde", "Label3", "Combo3", 178, 178,
          {"Nous DEVONS vaincre la Faim", "Les aider ne les aide pas"}),
    Liste("Justice", "Label4", "Combo4", 179, 179,
          {"Sévère, avec peine de mort", "Sévère, sans peine de mort", "Il faut abolir les prisons"}),
    Liste("Décentralisation", "Label5", "Combo5", 180, 180,
          {"L'efficacité c'est Paris", "Objectif prioritaire"}),
    Liste("Audiovisuel", "Label6", "Combo6", 181, 181,
          {"Rattaché au Journal Officiel", "Intervention", "Laissé au privé"}),
};

constexpr Page Table[] = {
    {"MinEco1", "Mesures économiques", MinEco1, false, 0, "Command1", false},
    {"MinSoc1", "Mesures sociales", MinSoc1, false, 0, "Command8", false},
    {"MinInt1", "Mesures politique intérieure", MinInt1, false, 0, "Command1", false},
    {"MinEco2", "Mesures spéciales - économie", MinEco2, true, 3, "Command1", true},
    {"MinSoc2", "Mesures spéciales - social", MinSoc2, true, 3, "Command8", true},
    {"MinInt2", "Mesures spéciales - intérieur", MinInt2, true, 3, "Command1", true},
};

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
