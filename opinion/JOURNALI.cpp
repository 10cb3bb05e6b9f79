// SPDX-License-Identifier: GPL-3.0-or-later
#include "JOURNALI.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "ecrans.hpp"
#include "images.hpp"
#include "miroir.hpp"
#include "twips.hpp"

namespace {
QString Nom(int k) {
    return EstTexte(M(k)) ? std::get<QString>(M(k)) : QString();
}

const QColor Jaune{0xFF, 0xFF, 0x00}; // &H0000FFFF&
} // namespace

LignesJournalistes LignesDesJournalistes() {
    const bool president1 = MDrapeau(nom::Equipe1Preside), gouvernement1 = MDrapeau(nom::Equipe1Gouverne);
    const QString p = Nom(president1 ? 129 : 130), pAutre = Nom(president1 ? 130 : 129);
    const QString g = Nom(gouvernement1 ? 127 : 128), gAutre = Nom(gouvernement1 ? 128 : 127);
    return {p + QStringLiteral(" et ") + g + QStringLiteral(" gouvernent"),
            pAutre + QStringLiteral(" et ") + gAutre + QStringLiteral(" sont dans l'opposition")};
}

Journalistes::Journalistes() : Fenetre(NomJournalistes, Cadre::DialogueSansMenu, {8415, 5175}) {
    setWindowTitle(QStringLiteral("Conférence de presse"));
    PlacerTwips(this, 570, 1185);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    noir.setColor(QPalette::WindowText, Qt::white);
    setPalette(noir);
    setAutoFillBackground(true);

    photographes = new QLabel(this);
    photographes->setObjectName(QStringLiteral("photographes"));
    photographes->setPixmap(PixmapJeu(QStringLiteral("photographes")));
    // Sized to its picture.
    photographes->setGeometry(QRect(QPoint(0, 0), TailleImage(QStringLiteral("photographes"))));
    photographes->installEventFilter(this);

    const LignesJournalistes lignes = LignesDesJournalistes();
    const QString textes[] = {lignes.gouvernent, lignes.opposition};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(textes[i], this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setGeometry(Twips(120, 4440 + 360 * i, 8190, 255));
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Jaune);
        l->setPalette(p);
        QFont police = l->font();
        police.setPointSizeF(9.75);
        l->setFont(police);
    }

    // Over the lines: when it shows, the bridge takes the whole window.
    pont = new QWidget(this);
    pont->setObjectName(QStringLiteral("pont"));
    pont->setGeometry(Twips(0, 0, 8415, 5175));
    auto* image = new QLabel(pont);
    image->setPixmap(PixmapJeu(QStringLiteral("findepartie")));
    image->setGeometry(QRect(QPoint(0, 0), TailleImage(QStringLiteral("findepartie"))));
    command1 = new QPushButton(QStringLiteral("&C'est fini"), pont);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(Twips(4080, 3240, 1215, 375));
    command1->setDefault(true);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);
    pont->hide();

    minuterie = new QTimer(this);
    minuterie->setObjectName(QStringLiteral("Timer1"));
    minuterie->setInterval(4500);
    connect(minuterie, &QTimer::timeout, this, &Journalistes::Finir);
}

void Journalistes::showEvent(QShowEvent* evenement) {
    Fenetre::showEvent(evenement);
    // The first tick comes 4.5 s after the window is seen.
    if (evenement->spontaneous())
        return;
    minuterie->start();
    const bool fin = pont->isVisibleTo(this);
    setWindowTitle(fin ? QStringLiteral("Fin de la partie") : QStringLiteral("Conférence de presse"));
    if (fin)
        command1->setFocus();
}

// Any key closes the picture, and goes no further: not to the window behind it, nor to the
// launch dialog that follows the end of a game.
void Journalistes::keyPressEvent(QKeyEvent* evenement) {
    evenement->accept();
    if (!evenement->isAutoRepeat())
        Finir();
}

bool Journalistes::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == photographes && evenement->type() == QEvent::MouseButtonPress) {
        Finir();
        return true;
    }
    return Fenetre::eventFilter(objet, evenement);
}

// No cancel button: Esc leaves the picture to its timer.
void Journalistes::reject() {}

void Journalistes::Finir() {
    minuterie->stop();
    close();
    Sablier(false);
}

void MontrerJournalistes(bool finDePartie) {
    QWidget* j = ChargerEcran(QString(ecran::Journalistes));
    if (!j)
        return;
    if (QWidget* photo = j->findChild<QWidget*>(QStringLiteral("photographes")))
        photo->setVisible(!finDePartie);
    if (QWidget* pont = j->findChild<QWidget*>(QStringLiteral("pont")))
        pont->setVisible(finDePartie);
    MontrerEcranModal(QString(ecran::Journalistes));
}
