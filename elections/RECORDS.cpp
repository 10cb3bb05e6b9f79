// SPDX-License-Identifier: GPL-3.0-or-later
#include "RECORDS.hpp"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "fenetre.hpp"
#include "lectures.hpp"
#include "noms.hpp"
#include "scrutin.hpp"
#include "twips.hpp"

QString LigneRecord(double annee, const QString& nom) {
    return QStringLiteral("En ") + TexteSimple(annee) + QStringLiteral(", ") + nom +
           QStringLiteral(" a obtenu");
}

QString Pourcent(double x) {
    return TexteSimple(x) + QStringLiteral(" %");
}

HighScore::HighScore() {
    setObjectName(QString(ecran::HighScore));
    setWindowTitle(QStringLiteral("Meilleurs résultats"));
    setAttribute(Qt::WA_DeleteOnClose);
    FixerCadre(this, Cadre::DialogueSansMenu, TailleTwips(5505, 1905));

    vNom = Etiquette(this, "vNom", {}, Twips(120, 120, 0, 255));
    auto* cadre = new QGroupBox(QStringLiteral("Scores"), this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    cadre->setGeometry(Twips(120, 360, 2895, 1455));
    const Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
    Etiquette(cadre, "Label1", QStringLiteral("Croissance :"), Twips(360, 360, 1095, 255), droite);
    vcpib = Etiquette(cadre, "vcpib", {}, Twips(1560, 360, 1215, 255));
    Etiquette(cadre, "Label3", QStringLiteral("Inflation :"), Twips(360, 600, 1095, 255), droite);
    vinfl = Etiquette(cadre, "vinfl", {}, Twips(1560, 600, 1215, 255));
    Etiquette(cadre, "Label5", QStringLiteral("Chômage :"), Twips(360, 840, 1095, 255), droite);
    vtcho = Etiquette(cadre, "vtcho", {}, Twips(1560, 840, 1215, 255));
    Etiquette(cadre, "Label7", QStringLiteral("Commerce :"), Twips(360, 1080, 1095, 255), droite);
    vtdex = Etiquette(cadre, "vtdex", {}, Twips(1560, 1080, 1215, 255));
    Etiquette(this, "Label9", QStringLiteral("Performance : "), Twips(3360, 1440, 1215, 255), droite);
    perf = Etiquette(this, "perf", {}, Twips(4680, 1440, 735, 255));
    Command1 = new QPushButton(QStringLiteral("&Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips(4440, 120, 975, 375));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Straight from the library, in the design's order.
    double annee = MNombre(nom::RecordAnnee);
    vNom->setText(LigneRecord(annee, MTexte(nom::RecordNom)));
    vNom->adjustSize();
    perf->setText(Pourcent(MNombre(nom::RecordPerf)));
    vcpib->setText(Pourcent(MNombre(nom::RecordCroissance)));
    vtcho->setText(Pourcent(MNombre(nom::RecordChomage)));
    vinfl->setText(Pourcent(MNombre(nom::RecordInflation)));
    vtdex->setText(Pourcent(MNombre(nom::RecordCommerce)));
    PlacerTwips(this, 1455, 1830);
}

// Esc closes it as "&Fermer" does.
void HighScore::reject() {
    close();
}

// Closed by its button or by the office: a dialog would take it for a refused reject.
void HighScore::closeEvent(QCloseEvent* e) {
    e->accept();
}
