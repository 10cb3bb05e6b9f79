// SPDX-License-Identifier: GPL-3.0-or-later
#include "leviers.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "routines.hpp"

namespace {

// Each lever's place in the order sent, by variable; -1 for the other variables.
constexpr std::array<int8_t, catalogue::NbVariables> Places = [] {
    std::array<int8_t, catalogue::NbVariables> t{};
    t.fill(-1);
    for (size_t i = 0; i < catalogue::Leviers.size(); ++i)
        t[size_t(catalogue::Leviers[i])] = int8_t(i);
    return t;
}();

thread_local std::vector<DecisionLevier> decisions;
thread_local std::vector<std::pair<const void*, std::function<void()>>> suivis;

// The command without its signal: the changes of a plan are told once.
double Changer(int k, double valeur, const QString* saisie) {
    const catalogue::Plage& p = catalogue::Plages()[ValeursLeviers::Place(k)];
    const double x = catalogue::Borner(p, valeur);
    const double avant = MNombre(k);
    M(k) = x;
    EcrireBibliotheque(k, Valeur{x});
    Jeu().Saisies[ValeursLeviers::Place(k)] = saisie ? *saisie : QString();
    if (x != avant)
        decisions.push_back({int16_t(k), x});
    return x;
}

} // namespace

size_t ValeursLeviers::Place(int k) {
    const int8_t i = k >= 0 && k < catalogue::NbVariables ? Places[size_t(k)] : -1;
    Q_ASSERT_X(i >= 0, "ValeursLeviers", "not a lever");
    return size_t(std::max<int8_t>(i, 0));
}

double ChangerLevier(int k, const QString& saisie) {
    const double x = Changer(k, NombreEnTete(VirguleEnPoint(saisie)), &saisie);
    SignalerLeviersChanges();
    return x;
}

double ChangerLevier(int k, double valeur) {
    const double x = Changer(k, valeur, nullptr);
    SignalerLeviersChanges();
    return x;
}

QString ConfirmerSaisie(int k, const QString& saisie) {
    const double x = ChangerLevier(k, saisie);
    return x == NombreEnTete(VirguleEnPoint(saisie)) ? saisie : NombreEnTexte(x);
}

ValeursLeviers LeviersEnCours() {
    ValeursLeviers v;
    for (int16_t k : catalogue::Leviers)
        v[k] = Nombre(M(k));
    return v;
}

void ChangerLeviers(const ValeursLeviers& v) {
    bool change = false;
    for (int16_t k : catalogue::Leviers) {
        if (v[k] == Nombre(M(k)))
            continue;
        Changer(k, v[k], nullptr);
        change = true;
    }
    if (change)
        SignalerLeviersChanges();
}

QString TexteLevier(int k) {
    const QString& saisie = Jeu().Saisies[ValeursLeviers::Place(k)];
    if (!saisie.isEmpty() && NombreEnTete(VirguleEnPoint(saisie)) == MNombre(k))
        return saisie;
    return FormatNombre(M(k));
}

const std::vector<DecisionLevier>& DecisionsDeLAnnee() {
    return decisions;
}

void OublierDecisions() {
    decisions.clear();
}

void ReprendreDecisions(std::vector<DecisionLevier> d) {
    decisions = std::move(d);
}

void DefinirSuiviLeviers(const void* qui, std::function<void()> suivre) {
    auto place = std::find_if(suivis.begin(), suivis.end(), [&](const auto& s) { return s.first == qui; });
    if (place != suivis.end())
        suivis.erase(place);
    if (suivre)
        suivis.emplace_back(qui, std::move(suivre));
}

void SignalerLeviersChanges() {
    // A follower may stop following, or start another, as it is told.
    const auto copie = suivis;
    for (const auto& s : copie)
        s.second();
}

double Nombre(const Valeur& v) {
    // A number no field could hold reads as nothing.
    if (const double* x = std::get_if<double>(&v); x && !std::isfinite(*x))
        return 0.0;
    return EnNombre(v);
}

EtatCurseur LireCurseur(const Valeur& v, const catalogue::Plage& p) {
    const double x = Nombre(v);
    // A slider cannot show a value outside its range; the tag keeps the difference, so the value
    // read goes back unchanged when the slider is not touched.
    const double entier = std::clamp(std::trunc(x), p.min, p.max);
    const int valeur = static_cast<int>(entier);
    if (p.fraction != catalogue::Fraction::Reste)
        return {valeur, {}};
    return {valeur, NombreEnTexte(Arrondi2(x - entier))};
}

double EcrireCurseur(int valeur, const QString& tag, const catalogue::Plage& p) {
    switch (p.fraction) {
    case catalogue::Fraction::Reste:
        return Arrondi2(valeur + NombreEnTete(VirguleEnPoint(tag)));
    case catalogue::Fraction::Fixe:
        return Arrondi2(valeur + p.ajout);
    case catalogue::Fraction::Aucune:
        break;
    }
    return valeur;
}

QString TexteCurseur(int valeur, std::string_view unite) {
    return QString::number(valeur) + QString::fromUtf8(unite.data(), qsizetype(unite.size()));
}

int PositionListe(const Valeur& v, const catalogue::Plage& p) {
    const double x = Nombre(v) - p.min;
    if (x < 0 || x >= p.items || x != std::floor(x))
        return -1;
    return static_cast<int>(x);
}

double ValeurListe(int position, const catalogue::Plage& p) {
    return p.min + position;
}

bool CaseCochee(const Valeur& v) {
    return Nombre(v) != 0;
}

QString VerifierChamp(const QString& texte, const catalogue::Plage& p) {
    return BornerTexte(p.min, texte, p.max);
}
