// SPDX-License-Identifier: GPL-3.0-or-later
#include "CARRE.hpp"
#include "calendrier.hpp"
#include "fenetre.hpp"
#include "noms.hpp"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "aide.hpp"
#include "bandeau.hpp"
#include "indices.hpp"
#include "lectures.hpp"
#include "twips.hpp"

namespace {

// Inputs of the four half-axes.
constexpr int Inflation = nom::inf, SoldeExterieur = nom::tdex, Chomage = nom::tcho, Croissance = nom::cpib;
constexpr int LargeurImage = 3255, HauteurImage = 2295;
constexpr int PasHachures = 100;
const QColor Marine{0x00, 0x00, 0x80};

double Garder(double x, double a, double b) {
    return x < a ? a : x > b ? b : x;
}

// The loop runs over whole twips, its bounds rounded as a whole-number counter takes them.
int Entier(double x) {
    return int(std::nearbyint(x));
}

// The picture box keeps its drawing: it is made once, painted as often as asked.
class Image : public QWidget {
  public:
    Image(QWidget* parent, const DessinCarre& dessin) : QWidget(parent) {
        setObjectName(QStringLiteral("Picture1"));
        setGeometry(Twips(1200, 720, LargeurImage, HauteurImage));
        dessinFait = QPixmap(size() * devicePixelRatioF());
        dessinFait.setDevicePixelRatio(devicePixelRatioF());
        dessinFait.fill(Qt::white);
        QPainter p(&dessinFait);
        p.scale(1.0 / TwipsParPixel, 1.0 / TwipsParPixel);
        p.setPen(QPen(Qt::black, 0));
        p.drawLines(dessin.axes);
        p.drawPolyline(dessin.contour);
        p.setPen(QPen(Marine, 0));
        p.drawLines(dessin.hachures);
        p.resetTransform();
        // The scales reach the outer edges; the border is drawn over them.
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(QRectF(0, 0, width() - 1, height() - 1));
    }
    const QPixmap& Dessin() const { return dessinFait; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, dessinFait);
    }

  private:
    QPixmap dessinFait;
};

} // namespace

DessinCarre CalculerCarre(double i, double s, double u, double g, double W, double H) {
    const double cx = W / 2, cy = H / 2;
    const double xi = Garder(cx * (i - 0.5) / 12.5, 0, cx);
    const double xs = Garder((W - 50) + cx * (s - 2.5) / 5.5, cx, W);
    const double yu = Garder(cy * (u - 2) / 13, 0, cy);
    const double yg = Garder((H - 50) - cy * (8 - g) / 8.5, cy, H);

    DessinCarre d;
    d.inflation = {xi, cy};
    d.solde = {xs, cy};
    d.chomage = {cx, yu};
    d.croissance = {cx, yg};
    d.axes = {QLineF(0, cy, xi, cy), QLineF(xs, cy, W, cy), QLineF(cx, 0, cx, yu), QLineF(cx, yg, cx, H)};
    d.contour << d.inflation << d.chomage << d.solde << d.croissance << d.inflation;
    for (int y = Entier(yu); y <= Entier(yg); y += PasHachures) {
        d.hachures << QLineF(d.inflation, QPointF(cx, y)) << QLineF(QPointF(cx, y), d.solde);
    }
    for (int x = Entier(xi); x <= Entier(xs); x += PasHachures) {
        d.hachures << QLineF(d.chomage, QPointF(x, cy)) << QLineF(QPointF(x, cy), d.croissance);
    }
    return d;
}

QString ValeursDuCarre() {
    const QLocale fr(QLocale::French);
    auto chiffre = [&](int k) { return fr.toString(MNombre(k), 'f', 1) + QStringLiteral(" %"); };
    return QStringLiteral("Chômage : %1 (2 % au bord, 15 % au centre)\n"
                          "Solde extérieur : %2 du PIB (+2,5 % au bord, −2,8 % au centre)\n"
                          "Croissance : %3 (8 % au bord, −0,1 % au centre)\n"
                          "Inflation : %4 (0,5 % au bord, 13 % au centre)\n"
                          "Plus la figure est grande, meilleure est l'économie. F1 : le manuel.")
        .arg(chiffre(Chomage), chiffre(SoldeExterieur), chiffre(Croissance), chiffre(Inflation));
}

Magique::Magique() : Fenetre(QString(ecran::Magique), Cadre::DialogueSansMenu, {5760, 3975}) {
    setWindowTitle(QStringLiteral("Le carré magique — ") + LegendeChiffres(AnneeDesChiffresActuels()));
    PlacerTwips(this, 2415, 1980);
    GarderDevant(this);
    dessin = CalculerCarre(MNombre(Inflation), MNombre(SoldeExterieur), MNombre(Chomage), MNombre(Croissance),
                           LargeurImage, HauteurImage);
    image = new Image(this, dessin);
    QLabel* chomage = Etiquette(this, "Label2", QStringLiteral("Chômage"), Twips(1200, 360, 3255, 255),
                                Qt::AlignHCenter | Qt::AlignVCenter);
    QLabel* croissance = Etiquette(this, "Label3", QStringLiteral("Croissance"), Twips(1200, 3120, 3255, 255),
                                   Qt::AlignHCenter | Qt::AlignVCenter);
    QLabel* inflation = Etiquette(this, "Label1", QStringLiteral("Inflation"), Twips(360, 1800, 735, 255),
                                  Qt::AlignRight | Qt::AlignVCenter);
    QLabel* solde = Etiquette(this, "Label4", QStringLiteral("Solde extérieur"), Twips(4560, 1800, 1095, 375),
                              Qt::AlignLeft | Qt::AlignTop);
    // The values and the scales on hover, the key in the manual (F1): the picture alone shows
    // neither.
    const QString valeurs = ValeursDuCarre();
    for (QWidget* w :
         {static_cast<QWidget*>(image), static_cast<QWidget*>(chomage), static_cast<QWidget*>(croissance),
          static_cast<QWidget*>(inflation), static_cast<QWidget*>(solde)})
        w->setToolTip(valeurs);
    auto* aide = new QShortcut(QKeySequence::HelpContents, this);
    connect(aide, &QShortcut::activated, this, [] { Aide(SujetManuelCarre); });
    solde->setWordWrap(true);
    // Two lines of this font need a little more than the design's height.
    solde->resize(solde->width(), std::max(solde->height(), 2 * solde->fontMetrics().lineSpacing() + 2));
    AjouterBandeauStandard(this);
}
