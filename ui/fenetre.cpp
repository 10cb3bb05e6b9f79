#include "fenetre.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "twips.hpp"

void FixerCadre(QWidget* fenetre, Cadre cadre, QSize client) {
    Qt::WindowFlags drapeaux = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (cadre == Cadre::DialogueAvecMenu)
        drapeaux |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    fenetre->setWindowFlags(drapeaux | (fenetre->windowFlags() & Qt::WindowStaysOnTopHint));
    fenetre->setFixedSize(client);
}

namespace {
QRect Ecran(QWidget* fenetre) {
    QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
}
} // namespace

void PlacerTwips(QWidget* fenetre, int gauche, int haut) { fenetre->move(Ecran(fenetre).topLeft() + Twips(gauche, haut)); }

void Centrer(QWidget* fenetre) {
    QRect e = Ecran(fenetre);
    fenetre->move(e.left() + e.width() / 2 - fenetre->width() / 2, e.top() + e.height() / 2 - fenetre->height() / 2);
}

void GarderDevant(QWidget* fenetre) {
    if (!(fenetre->windowFlags() & Qt::WindowStaysOnTopHint)) {
        // Changing the flags hides a shown window and may forget where it was.
        bool visible = fenetre->isVisible();
        QPoint place = fenetre->pos();
        fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (visible) {
            fenetre->move(place);
            fenetre->show();
        }
    }
    fenetre->raise();
}

void MontrerDevant(QWidget* fenetre) {
    GarderDevant(fenetre);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

namespace {
bool sablier = false;
}

void Sablier(bool actif) {
    if (actif == sablier)
        return;
    sablier = actif;
    if (actif)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool SablierActif() { return sablier; }

Fenetre::Fenetre(const QString& nom, Cadre cadre, QSize clientTwips) {
    setObjectName(nom);
    setAttribute(Qt::WA_DeleteOnClose);
    FixerCadre(this, cadre, TailleTwips(clientTwips.width(), clientTwips.height()));
}

// A dialog's reject only hides it; the game unloads its windows.
void Fenetre::reject() { close(); }

void Fenetre::closeEvent(QCloseEvent* evenement) { evenement->accept(); }
