// SPDX-License-Identifier: GPL-3.0-or-later
#include "HISTORIQ.hpp"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "bandeau.hpp"
#include "catalogue.hpp"
#include "lectures.hpp"
#include "noms.hpp"
#include "twips.hpp"

namespace {
constexpr int Lignes = 74, Colonnes = 11;

QString Titre(int k) {
    auto t = catalogue::Fiche(k).titre;
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

// Scrolled to the end, a table aligns its last column with the right edge, so the first
// visible one is cut and its figures lose their leading digits. This one always starts at a
// whole column, leaving blank space after the last one instead.
class GrilleFigee : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;

  protected:
    void scrollContentsBy(int dx, int dy) override {
        QTableWidget::scrollContentsBy(dx, dy);
        AuBordDUneColonne();
    }
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        AuBordDUneColonne();
    }

  private:
    void AuBordDUneColonne() {
        int premiere = horizontalScrollBar()->value();
        int position = horizontalHeader()->sectionPosition(premiere);
        if (premiere >= 0 && position >= 0 && horizontalHeader()->offset() != position) {
            horizontalHeader()->setOffset(position);
            viewport()->update();
        }
    }
};
} // namespace

QString CaseHistorique(int k, int p) {
    // The past value goes through the number-to-text form and back, as everywhere.
    double v = NombreEnTete(VirguleEnPoint(NombreEnTexte(MPasse(k, p))));
    return FormatNombre(Arrondi2(v));
}

QVector<QStringList> GrilleHistorique() {
    QVector<QStringList> grille(Lignes, QStringList(Colonnes));
    const double annee = MNombre(nom::annee);
    for (int j = 1; j <= 10; ++j)
        grille[0][j] = NombreEnTexte(annee - 11 + j);
    int ligne = 1;
    auto rangee = [&](int k) {
        grille[ligne][0] = Titre(k);
        for (int j = 1; j <= 10; ++j)
            grille[ligne][j] = CaseHistorique(k, 11 - j);
        ++ligne;
    };
    grille[ligne][0] = QStringLiteral("Décisions");
    ligne += 2;
    for (int k : DecisionsHistorique)
        rangee(k);
    ++ligne;
    grille[ligne][0] = QStringLiteral("Résultats");
    ligne += 2;
    for (int k : ResultatsHistorique)
        rangee(k);
    return grille;
}

Historique::Historique() : Fenetre(QString(ecran::Historique), Cadre::DialogueSansMenu, {8880, 4725}) {
    setWindowTitle(QStringLiteral("Historique des 10 dernières années"));
    GarderDevant(this);
    const QVector<QStringList> cases = GrilleHistorique();

    // Row 0 and column 0 stay in place while the rest scrolls: they are the headers.
    grille = new GrilleFigee(Lignes - 1, Colonnes - 1, this);
    grille->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    grille->setObjectName(QStringLiteral("Grid1"));
    grille->setGeometry(Twips(120, 120, 8655, 4095));
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont police = grille->font();
    police.setBold(false);
    grille->setFont(police);
    QStringList annees = cases[0].mid(1), titres;
    for (int i = 1; i < Lignes; ++i)
        titres << cases[i][0];
    grille->setHorizontalHeaderLabels(annees);
    grille->setVerticalHeaderLabels(titres);
    // A title too long for its column shows whole in a tooltip.
    const int place = Twips(4250) - 2 * grille->style()->pixelMetric(QStyle::PM_HeaderMargin) - 4;
    const QFontMetrics mesure(grille->verticalHeader()->font());
    for (int i = 0; i < titres.size(); ++i)
        if (mesure.horizontalAdvance(titres[i]) > place)
            grille->verticalHeaderItem(i)->setToolTip(titres[i]);
    grille->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grille->verticalHeader()->setFixedWidth(Twips(4250));
    grille->verticalHeader()->setDefaultSectionSize(grille->fontMetrics().height() + 4);
    grille->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grille->horizontalHeader()->setDefaultSectionSize(Twips(900));
    grille->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 1; i < Lignes; ++i)
        for (int j = 1; j < Colonnes; ++j) {
            auto* c = new QTableWidgetItem(cases[i][j]);
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grille->setItem(i - 1, j - 1, c);
        }

    // A figure is never shown cut: a year whose widest figure does not fit 900 twips is widened.
    const QFontMetrics chiffres(grille->font());
    const int marge = 2 * (grille->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    for (int j = 0; j < grille->columnCount(); ++j) {
        int largeur = Twips(900);
        for (int i = 0; i < grille->rowCount(); ++i)
            largeur = std::max(largeur, chiffres.horizontalAdvance(grille->item(i, j)->text()) + marge);
        grille->setColumnWidth(j, largeur);
    }
    grille->setCurrentCell(-1, -1);
    AjouterBandeauFermer(this, QStringLiteral("Command9"), 7920, 855);
    PlacerTwips(this, 240, 675);
}
