#include "QUORVALE.hpp"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "routines.hpp"
#include "fenetre.hpp"
#include "images.hpp"
#include "partie.hpp"
#include "twips.hpp"

Quorvale::Quorvale() {
    setObjectName(QStringLiteral("Quorvale"));
    setWindowTitle(QStringLiteral("Quorvale"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(TailleTwips(9015, 5970));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    generique = new QLabel(this);
    generique->setObjectName(QStringLiteral("générique"));
    generique->setGeometry(rect());
    // At its own size from the top-left corner, clipped by the window like the office picture:
    // scaled down, the dithered pixel art would blur.
    generique->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    generique->setPixmap(PixmapJeu(QStringLiteral("intro")));

    Label1 = new QLabel(QStringLiteral("Cliquer pour continuer ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->adjustSize();
    // Centred under the picture's right half, clear of the window's edge.
    QPoint ancre = Twips(6960, 5760);
    int gauche = std::min(ancre.x() - Label1->width() / 2, width() - Label1->width() - 4);
    Label1->move(gauche, std::min(ancre.y(), height() - Label1->height() - 2));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(18000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Quorvale::Quitter);
    Timer1->start();
}

void Quorvale::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton)
        Quitter();
}

void Quorvale::Quitter() {
    if (parti)
        return;
    parti = true;
    Timer1->stop();
    ArreterSon();
    Sablier(true);
    MontrerLancement();
    close();
}
