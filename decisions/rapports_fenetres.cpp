// SPDX-License-Identifier: GPL-3.0-or-later
#include "rapports_fenetres.hpp"
#include "fenetre.hpp"
#include "noms.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "aide.hpp"
#include "bandeau.hpp"
#include "ecrans.hpp"
#include "indices.hpp"
#include "twips.hpp"

namespace {

struct LigneNotes {
    const char* legende;
    int absolue, promesse; // model variables of the two cells
};
constexpr LigneNotes Notes[] = {
    {"Croissance", nom::NotesAbsolues, nom::NotesPromesses},
    {"Chômage", nom::NotesAbsolues + 1, nom::NotesPromesses + 1},
    {"Inflation", nom::NotesAbsolues + 2, nom::NotesPromesses + 2},
    {"Solde extérieur", nom::NotesAbsolues + 3, nom::NotesPromesses + 3},
};

void BandeauRapport(QWidget* fenetre) {
    BandeauStandard b = AjouterBandeauStandard(fenetre);
    b.fermer->setObjectName(QStringLiteral("Command9"));
}

// Five remarks fill the list's design height; each one more (the Governor's reserves warning)
// makes the window taller rather than cut the last one off.
constexpr int RemarquesPrevues = 5, HauteurRemarque = 600;
int HauteurEnPlus(const Rapport& r) {
    return std::max(0, int(r.remarques.size()) - RemarquesPrevues) * HauteurRemarque;
}

QFont Police12(QFont f) {
    f.setPointSize(12);
    return f;
}

} // namespace

DirCab2::DirCab2() : Fenetre(QString(ecran::DirCab2), Cadre::DialogueSansMenu, {6240, 4140}) {
    setWindowTitle(QStringLiteral("Analyse du Directeur de Cabinet"));
    PlacerTwips(this, 1500, 1500);
    GarderDevant(this);
    QLabel* l1 =
        Etiquette(this, QStringLiteral("Label1"),
                  QStringLiteral("J'ai préparé quelques mesures de base, mais pour le reste vous savez qu'il "
                                 "pourrait être aussi utile de voir les autres conseillers."),
                  Twips(240, 120, 5760, 555), Qt::AlignHCenter | Qt::AlignTop);
    l1->setWordWrap(true);
    Etiquette(this, QStringLiteral("Label2"), QStringLiteral("Que votre Hauteur me permette de me retirer."),
              Twips(240, 780, 5760, 255), Qt::AlignHCenter | Qt::AlignVCenter);

    auto* cadre = new QGroupBox(QStringLiteral("Notes économiques"), this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    cadre->setGeometry(Twips(840, 1200, 4560, 2280));
    const Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
    Etiquette(cadre, QStringLiteral("Label12"), QStringLiteral("Absolues"), Twips(1920, 360, 1095, 255),
              droite)
        ->setToolTip(QStringLiteral("Le chiffre de l'année sur une échelle fixe, de 0 à 100 : 50 est une "
                                    "année moyenne, sous 40 les conseillers s'inquiètent. F1 : le manuel."));
    Etiquette(cadre, QStringLiteral("Label13"), QStringLiteral("Promesses"), Twips(3240, 360, 1095, 255),
              droite)
        ->setToolTip(QStringLiteral("Le chiffre de l'année contre l'objectif promis : 50 est la promesse "
                                    "tenue tout juste, au-dessus mieux que promis. F1 : le manuel."));
    for (int i = 0; i < 4; ++i) {
        const LigneNotes& n = Notes[i];
        int haut = 720 + 360 * i;
        Etiquette(cadre, QStringLiteral("Label%1").arg(3 + i), QString::fromUtf8(n.legende),
                  Twips(240, haut, 1575, 255));
        cases << Etiquette(cadre, QStringLiteral("Label%1").arg(7 + i), NoteCabinet(n.absolue),
                           Twips(1920, haut, 1095, 255), droite);
        cases << Etiquette(cadre, QStringLiteral("Label%1").arg(14 + i), NoteCabinet(n.promesse),
                           Twips(3240, haut, 1095, 255), droite);
    }
    BandeauRapport(this);
    auto* aide = new QShortcut(QKeySequence::HelpContents, this);
    connect(aide, &QShortcut::activated, this, [] { Aide(SujetManuelNotes); });
}

QLabel* DirCab2::Case(int ligne, int colonne) const {
    return cases.value(2 * ligne + colonne);
}

Conseils::Conseils(const QString& nom, const QString& titre, const Rapport& rapport)
    : Fenetre(nom, Cadre::DialogueSansMenu, {7215, 4935 + HauteurEnPlus(rapport)}),
      liste(ListeRemarques(rapport.remarques)) {
    setWindowTitle(titre);
    PlacerTwips(this, 1140, 1200);
    GarderDevant(this);
    diagnostic = Etiquette(this, QStringLiteral("Label1"), rapport.diagnostic, Twips(240, 120, 6735, 1215),
                           Qt::AlignHCenter | Qt::AlignVCenter);
    diagnostic->setWordWrap(true);
    diagnostic->setFont(Police12(diagnostic->font()));
    // A label breaks lines at line feeds; the carriage returns of the list have no width to show.
    QString affichee = liste;
    affichee.remove(QLatin1Char('\r'));
    // The separator after the last remark would only push the label's height.
    while (affichee.endsWith(QLatin1Char('\n')))
        affichee.chop(1);
    remarques =
        Etiquette(this, QStringLiteral("Label2"), affichee,
                  Twips(480, 1440, 6495, 3000 + HauteurEnPlus(rapport)), Qt::AlignLeft | Qt::AlignTop);
    remarques->setWordWrap(true);
    remarques->setFont(Police12(remarques->font()));
    BandeauRapport(this);
}

void InstallerRapports() {
    DefinirFabrique(QString(ecran::DirCab2), [] { return new DirCab2; });
    DefinirFabrique(QString(ecran::DirPrev2), [] {
        return new Conseils(QString(ecran::DirPrev2), QStringLiteral("Conseils du Directeur de la Prévision"),
                            RapportPrevision());
    });
    DefinirFabrique(QString(ecran::GvtBdf2), [] {
        return new Conseils(QString(ecran::GvtBdf2),
                            QStringLiteral("Conseils du Gouverneur de la Banque de France"),
                            RapportGouverneur());
    });
}
