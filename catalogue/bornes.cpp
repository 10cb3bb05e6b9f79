#include "bornes.hpp"

#include <array>

#include "catalogue.hpp"

namespace catalogue {
namespace {

using F = Fraction;

// Flags and the immigration choice are read as "non-zero" and "1 or 3" by the model; the
// library takes them as they come.
constexpr std::array<Plage, 43> Table = {{
    {17, 0, 24, 0, F::Reste, 0, true},       // Durée du Service National
    {131, 0, 1, 0, F::Aucune, 0, false},     // Service pour les femmes
    {132, 0, 1, 0, F::Aucune, 0, false},     // Droit de vote pour les femmes
    {133, 0, 1, 0, F::Aucune, 0, false},     // Droit de vote pour les hommes
    {134, 0, 1, 0, F::Aucune, 0, false},     // Droit de vote pour les étrangers
    {0, 15, 25, 0, F::Reste, 0, true},       // Age minimum pour voter
    {23, 1, 3, 3, F::Aucune, 0, false},      // Politique d'immigration
    {7, 0.5, 99, 0, F::Aucune, 0, true},     // cotisations patronales
    {8, 0.5, 99, 0, F::Aucune, 0, true},     // cotisations des salariés
    {15, 1, 99999, 0, F::Aucune, 0, true},   // Dépenses de Solidarité
    {28, 0.2, 6, 0, F::Aucune, 0, true},     // Allocations chômage
    {29, 0.2, 6, 0, F::Aucune, 0, true},     // Niveau des retraites
    {30, 1, 99999, 0, F::Aucune, 0, true},   // Prestations sociales par ménage
    {49, 0.01, 100, 0, F::Aucune, 0, true},  // chômeurs indemnisés
    {50, 0.01, 100, 0, F::Aucune, 0, true},  // retraités aidés
    {12, 20, 60, 0, F::Fixe, 0.8, true},     // Durée hebdomadaire du travail
    {33, 0, 26, 0, F::Fixe, 0.4, true},      // semaines de congés payés
    {42, 50, 80, 0, F::Reste, 0, true},      // Age de la retraite
    {44, 12, 22, 0, F::Reste, 0, true},      // Age de la scolarité obligatoire
    {13, 1, 99999, 0, F::Aucune, 0, true},   // Investissements Publics
    {26, 5, 95, 0, F::Aucune, 0, true},      // imposition des entreprises
    {27, 5, 95, 0, F::Aucune, 0, true},      // imposition des salariés
    {45, 150, 99999, 0, F::Aucune, 0, true}, // Salaire Minimum
    {51, 0.5, 99999, 0, F::Aucune, 0, true}, // Taux de change Franc / Dollar
    {57, 1, 100, 0, F::Aucune, 0, true},     // Taux d'intérêt annuel
    {9, 1, 100, 0, F::Reste, 0, true},       // Degré de nationalisation
    {176, 0, 1, 2, F::Aucune, 0, true},      {177, 0, 2, 3, F::Aucune, 0, true},
    {178, 0, 1, 2, F::Aucune, 0, true},      {179, 0, 2, 3, F::Aucune, 0, true},
    {180, 0, 1, 2, F::Aucune, 0, true},      {181, 0, 2, 3, F::Aucune, 0, true},
    {182, 0, 1, 2, F::Aucune, 0, true},      {183, 0, 1, 2, F::Aucune, 0, true},
    {184, 0, 1, 2, F::Aucune, 0, true},      {185, 0, 1, 2, F::Aucune, 0, true},
    {186, 0, 1, 2, F::Aucune, 0, true},      {187, 0, 2, 3, F::Aucune, 0, true},
    {188, 0, 2, 3, F::Aucune, 0, true},      {189, 0, 1, 2, F::Aucune, 0, true},
    {190, 0, 1, 2, F::Aucune, 0, true},      {191, 0, 1, 2, F::Aucune, 0, true},
    {192, 0, 1, 2, F::Aucune, 0, true},
}};

constexpr bool MemeOrdre() {
    for (size_t i = 0; i < Table.size(); ++i)
        if (Table[i].variable != Leviers[i])
            return false;
    return true;
}
static_assert(MemeOrdre(), "one range per lever, in the order of the levers");

// The remainder kept in a tag is below one: two decimals at most, as the mirror reads them.
constexpr double ResteMax = 0.99;

} // namespace

std::span<const Plage> Plages() {
    return Table;
}

const Plage* PlageDe(int k) {
    for (const Plage& p : Table)
        if (p.variable == k)
            return &p;
    return nullptr;
}

double MaxRecu(const Plage& p) {
    switch (p.fraction) {
    case Fraction::Reste:
        return p.max + ResteMax;
    case Fraction::Fixe:
        return p.max + p.ajout;
    case Fraction::Aucune:
        break;
    }
    return p.max;
}

} // namespace catalogue
