#include "routines.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QFile>

#include "bibliotheque.hpp"

namespace {

constexpr int TailleTampon = 50;
std::function<void()> chargementPages;

// GetQuorvale into a buffer of 50 spaces; the value ends at the first NUL.
QByteArray LireTampon(int k, int p) {
    char tampon[TailleTampon];
    std::memset(tampon, ' ', sizeof tampon);
    Lib().GetQuorvale(static_cast<int16_t>(k), static_cast<int16_t>(p), tampon);
    return QByteArray(tampon, static_cast<int>(strnlen(tampon, sizeof tampon)));
}

} // namespace

QString NombreEnTexte(double x) {
    if (x == 0 || !std::isfinite(x))
        return QStringLiteral(" 0");
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%.15g", std::fabs(x));
    // Near the largest double, 15 digits round up past it: the text would read back infinite.
    if (!std::isfinite(std::strtod(tampon, nullptr)))
        std::snprintf(tampon, sizeof tampon, "%.17g", std::fabs(x));
    QString s = QString::fromLatin1(tampon);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return (x < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + s;
}

double NombreEnTete(const QString& texte) {
    QByteArray nombre;
    enum { Signe, Entier, Decimales, Exposant, SigneExposant, ChiffresExposant } etape = Signe;
    for (QChar c : texte) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        char a = c.toLatin1();
        bool chiffre = a >= '0' && a <= '9';
        if (etape == Signe && (a == '-' || a == '+')) {
            nombre += a;
            etape = Entier;
        } else if (chiffre && etape <= Decimales) {
            nombre += a;
            if (etape == Signe)
                etape = Entier;
        } else if (a == '.' && etape <= Entier) {
            nombre += a;
            etape = Decimales;
        } else if ((a == 'e' || a == 'E' || a == 'd' || a == 'D') && etape >= Entier && etape <= Decimales) {
            nombre += 'e';
            etape = SigneExposant;
        } else if ((a == '-' || a == '+') && etape == SigneExposant) {
            nombre += a;
            etape = Exposant;
        } else if (chiffre && etape >= Exposant) {
            nombre += a;
            etape = ChiffresExposant;
        } else {
            break;
        }
    }
    double x = std::strtod(nombre.constData(), nullptr);
    return std::isfinite(x) ? x : 0.0;
}

QString VirguleEnPoint(QString texte) {
    return texte.replace(QLatin1Char(','), QLatin1Char('.'));
}

double Arrondi2(double x) {
    // From there on a double holds no hundredths to round, and 100 x may not be finite.
    if (!(std::fabs(x) < 1e15))
        return x;
    return std::floor(100.0 * x + 0.5) / 100.0;
}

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

QString TexteBrut(int k, int p) {
    return QString::fromUtf8(LireTampon(k, p));
}

Valeur ValeurModele(int k) {
    QString texte = TexteBrut(k, 0);
    if (catalogue::EstTexte(k))
        return texte;
    return Arrondi2(NombreEnTete(VirguleEnPoint(texte)));
}

QString TexteModele(int k, int p) {
    return NombreEnTexte(Arrondi2(NombreEnTete(TexteBrut(k, p))));
}

double ValeurModeleA(int k, int p) {
    return NombreEnTete(TexteBrut(k, p));
}

void EcrireValeur(int k, const Valeur& v) {
    QString texte = VirguleEnPoint(EstTexte(v) ? std::get<QString>(v) : NombreEnTexte(std::get<double>(v)));
    Lib().SetQuorvale(static_cast<int16_t>(k), 0, texte.toUtf8().constData());
}

void LireModele() {
    for (int k = 0; k < catalogue::NbVariables; ++k)
        M(k) = ValeurModele(k);
}

void EcrireLeviers() {
    for (int16_t k : catalogue::Leviers)
        EcrireValeur(k, M(k));
}

void RelireModele() {
    LireModele();
    if (chargementPages)
        chargementPages();
}

void DefinirChargementPages(std::function<void()> charger) {
    chargementPages = std::move(charger);
}

void PasserAnnee(const std::function<void(bool)>& occupe) {
    EcrireLeviers();
    Lib().ModelesQuorvale();
    // A missing export is not an error.
    QFile::remove(QStringLiteral("quorvale.out"));
    if (occupe)
        occupe(true);
    Lib().ExportData();
    LireModele();
    if (occupe)
        occupe(false);
}

bool ChargerDepart() {
    return Lib().ChargeQuorvale("standard.dta") == 1;
}

bool ChargerPartie(const QString& fichier) {
    return Lib().ChargeQuorvale(fichier.toUtf8().constData()) == 1;
}

bool SauverPartie(const QString& fichier) {
    return Lib().SauveQuorvale(fichier.toUtf8().constData()) == 1;
}

int NombreReactions() {
    return Lib().GetNbReac();
}

int NumeroReaction(int position) {
    return Lib().GetReacNb(static_cast<int16_t>(position));
}

QVector<int> Reactions() {
    QVector<int> numeros;
    const int nb = NombreReactions();
    for (int i = 1; i <= nb; ++i)
        numeros.push_back(NumeroReaction(i));
    return numeros;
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

QVector<PointHistorique> PointsHistorique(int k) {
    double annee = std::get<double>(ValeurModele(65));
    QVector<PointHistorique> points;
    points.reserve(13);
    for (int i = 13; i >= 1; --i) {
        double v = NombreEnTete(TexteBrut(k, i));
        points.push_back({v, v < 0 ? 4 : 1, NombreEnTexte(annee - i)});
    }
    return points;
}

void JouerSon(const QString&) {}
