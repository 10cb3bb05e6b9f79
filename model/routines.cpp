// SPDX-License-Identifier: GPL-3.0-or-later
#include "routines.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <QFile>

#include "bibliotheque.hpp"
#include "nombres.hpp"
#include "noms_fichiers.hpp"

namespace {

constexpr int TailleTampon = 50;
std::function<void()> chargementPages;

// A call into a buffer of 50 spaces; the value ends at the first NUL, or with the buffer.
template <class Appel> QByteArray LireTampon(Appel appel) {
    char tampon[TailleTampon];
    std::memset(tampon, ' ', sizeof tampon);
    appel(tampon);
    return QByteArray(tampon, static_cast<int>(strnlen(tampon, sizeof tampon)));
}
QByteArray LireTampon(int k, int p) {
    return LireTampon(
        [&](char* t) { Lib().GetQuorvale(static_cast<int16_t>(k), static_cast<int16_t>(p), t); });
}

} // namespace

namespace {

// The shared reader; no number reads as 0.
double NombreEnTeteOctets(const char* texte, size_t taille, bool virgule) {
    return catalogue::LireNombre(std::string_view(texte, taille), virgule).value_or(0.0);
}

} // namespace

void Borner(double min, double& x, double max) {
    if (x < min)
        x = min;
    if (x > max)
        x = max;
}

QString BornerTexte(double min, const QString& texte, double max, const QString&) {
    double n = NombreEnTete(VirguleEnPoint(texte));
    if (n < min)
        return NombreEnTexte(min);
    if (n > max)
        return NombreEnTexte(max);
    return texte;
}

double Maxi(double a, double b) {
    return a > b ? a : b;
}
double Mini(double a, double b) {
    return a > b ? b : a;
}

QString FormatNombre(const Valeur& x) {
    const bool texte = EstTexte(x);
    QString s = texte ? std::get<QString>(x) : NombreEnTexte(std::get<double>(x));
    double grandeur = std::fabs(texte ? NombreEnTete(s) : std::get<double>(x));
    int point = s.indexOf(QLatin1Char('.'));
    if (point >= 0 && grandeur < 1 && (point == 0 || s.at(point - 1) != QLatin1Char('0')))
        s.insert(point, QLatin1Char('0'));
    return s;
}

QString FormatNombre(double x) {
    return FormatNombre(Valeur{x});
}

double BornerArrondi(double min, double x, double max) {
    if (x > max)
        return max;
    if (x < min)
        return min;
    return Arrondi2(x);
}

QString TextePourquoi(int quoi, int i, int j) {
    if (!Lib().PourquoiQuorvale)
        return {};
    return QString::fromUtf8(LireTampon([&](char* t) {
        Lib().PourquoiQuorvale(static_cast<int16_t>(quoi), static_cast<int16_t>(i), static_cast<int16_t>(j),
                               t);
    }));
}

QString TexteBrut(int k, int p) {
    return QString::fromUtf8(LireTampon(k, p));
}

Valeur ValeurBibliotheque(int k) {
    QString texte = TexteBrut(k, 0);
    if (catalogue::EstTexte(k))
        return texte;
    return Arrondi2(NombreEnTete(VirguleEnPoint(texte)));
}

double NombreBibliotheque(int k) {
    return EnNombre(ValeurBibliotheque(k));
}

QString TexteBibliotheque(int k) {
    return EnTexte(ValeurBibliotheque(k));
}

QString TexteBibliothequeA(int k, int p) {
    return NombreEnTexte(Arrondi2(NombreEnTete(TexteBrut(k, p))));
}

double NombreBibliothequeA(int k, int p) {
    return NombreEnTete(TexteBrut(k, p));
}

void EcrireBibliotheque(int k, const Valeur& v) {
    if (const double* x = std::get_if<double>(&v)) {
        char texte[40];
        NombreEnTexteOctets(*x, texte);
        Lib().SetQuorvale(static_cast<int16_t>(k), 0, texte);
        return;
    }
    QString texte = VirguleEnPoint(EnTexte(v));
    Lib().SetQuorvale(static_cast<int16_t>(k), 0, texte.toUtf8().constData());
}

void EcrireMiroirEtBibliotheque(int k, const Valeur& v) {
    M(k) = v;
    EcrireBibliotheque(k, v);
}

double MPasse(int k, int p) {
    std::optional<PasseMiroir>& passe = Jeu().Passe;
    if (!passe) {
        passe.emplace();
        for (int i = 0; i < catalogue::NbVariables; ++i)
            for (int a = 1; a <= 13; ++a)
                (*passe)[size_t(i)][size_t(a - 1)] = NombreBibliothequeA(i, a);
    }
    return passe->at(size_t(k)).at(size_t(p - 1));
}

namespace {
// A state loaded or computed has other past years and reactions than the mirror copied.
void OublierPasse() {
    Jeu().Passe.reset();
    Jeu().Reactions.reset();
}
} // namespace

void LireModele() {
    OublierPasse();
    // ValeurBibliotheque's reading, straight from the library's bytes: a year reads 195 of them.
    char tampon[TailleTampon];
    for (int k = 0; k < catalogue::NbVariables; ++k) {
        if (catalogue::EstTexte(k)) {
            M(k) = ValeurBibliotheque(k);
            continue;
        }
        std::memset(tampon, ' ', sizeof tampon);
        Lib().GetQuorvale(static_cast<int16_t>(k), 0, tampon);
        M(k) = Arrondi2(NombreEnTeteOctets(tampon, strnlen(tampon, sizeof tampon), true));
    }
}

void EcrireLeviers() {
    for (int16_t k : catalogue::Leviers)
        EcrireBibliotheque(k, M(k));
}

void RelireModele() {
    LireModele();
    if (chargementPages)
        chargementPages();
}

void DefinirChargementPages(std::function<void()> charger) {
    chargementPages = std::move(charger);
}

void PasserAnnee(const std::function<void(bool)>& occupe, bool exporter) {
    EcrireLeviers();
    Lib().ModelesQuorvale();
    // A missing export is not an error.
    if (exporter)
        QFile::remove(QString(catalogue::FichierExport));
    if (occupe)
        occupe(true);
    if (exporter)
        Lib().ExportData();
    LireModele();
    if (occupe)
        occupe(false);
}

void EcrireExport() {
    // A missing export is not an error.
    QFile::remove(QString(catalogue::FichierExport));
    Lib().ExportData();
}

bool ChargerDepart() {
    OublierPasse();
    return Lib().ChargeQuorvale(catalogue::FichierDepart) == 1;
}

bool ChargerPartie(const QString& fichier) {
    OublierPasse();
    return Lib().ChargeQuorvale(fichier.toUtf8().constData()) == 1;
}

bool SauverPartie(const QString& fichier) {
    EcrireLeviers();
    return Lib().SauveQuorvale(fichier.toUtf8().constData()) == 1;
}

QVector<int> Reactions() {
    std::optional<QVector<int>>& lues = Jeu().Reactions;
    if (!lues) {
        lues.emplace();
        const int nb = Lib().GetNbReac();
        for (int i = 1; i <= nb; ++i)
            lues->push_back(Lib().GetReacNb(static_cast<int16_t>(i)));
    }
    return *lues;
}

int NombreReactions() {
    return int(Reactions().size());
}

int NumeroReaction(int position) {
    const QVector<int> numeros = Reactions();
    return position >= 1 && position <= numeros.size() ? numeros[position - 1] : 0;
}

int EvaluerProposition(int equipe) {
    return Lib().EvalProposition(static_cast<int16_t>(equipe));
}

void ReinitialiserPopularite() {
    Lib().ResetPop();
}

int ChoixDuCandidat() {
    return Lib().ChoixCandidat();
}

void ArreterSon() {
    if (Lib().StopSound)
        Lib().StopSound();
}

bool FixerGraine(uint64_t graine) {
    if (!Lib().GraineQuorvale)
        return false;
    Lib().GraineQuorvale(graine);
    return true;
}

std::optional<uint64_t> GraineDeDepart() {
    if (!Lib().GraineDeLaPartie)
        return std::nullopt;
    return Lib().GraineDeLaPartie();
}

void EcrireJournal(const QByteArray& texte) {
    if (Lib().JournalQuorvale)
        Lib().JournalQuorvale(texte.constData());
}

QByteArray LireJournal() {
    if (!Lib().LireJournalQuorvale)
        return {};
    QByteArray texte(Lib().LireJournalQuorvale(nullptr, 0), Qt::Uninitialized);
    if (texte.isEmpty())
        return {};
    const int32_t n = Lib().LireJournalQuorvale(texte.data(), int32_t(texte.size() + 1));
    texte.truncate(std::min<qsizetype>(n, texte.size()));
    return texte;
}

bool ChocEnergie(int annee, double facteur) {
    if (!Lib().ChocEnergieQuorvale)
        return false;
    Lib().ChocEnergieQuorvale(static_cast<int16_t>(annee), facteur);
    return true;
}

QVector<PointHistorique> PointsHistorique(int k) {
    double annee = MNombre(nom::annee);
    QVector<PointHistorique> points;
    points.reserve(13);
    for (int i = 13; i >= 1; --i) {
        double v = MPasse(k, i);
        points.push_back({v, v < 0 ? 4 : 1, NombreEnTexte(annee - i)});
    }
    return points;
}

void JouerSon(const QString&) {}
