#include "impression.hpp"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {
DialogueImpression& Dialogue() {
    static DialogueImpression d = [](QPrinter& imprimante) {
        QPrintDialog dialogue(&imprimante);
        return dialogue.exec() == QDialog::Accepted;
    };
    return d;
}
} // namespace

void DefinirDialogueImpression(DialogueImpression dialogue) {
    Dialogue() = std::move(dialogue);
}

void ImprimerFenetre(QWidget* fenetre, QWidget* bandeau) {
    QPrinter imprimante(QPrinter::HighResolution);
    if (!Dialogue()(imprimante))
        return;
    bool visible = bandeau && bandeau->isVisible();
    if (bandeau)
        bandeau->hide();
    QPixmap image = fenetre->grab();
    if (bandeau && visible)
        bandeau->show();
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return;
    // Same size on paper as on screen, shrunk only when the page is smaller.
    double echelle = double(imprimante.resolution()) / fenetre->logicalDpiX();
    QRectF page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    QSizeF taille = QSizeF(image.size() / image.devicePixelRatio()) * echelle;
    if (taille.width() > page.width() || taille.height() > page.height())
        taille.scale(page.size(), Qt::KeepAspectRatio);
    peintre.drawPixmap(QRectF(QPointF(0, 0), taille), image, image.rect());
    peintre.end();
}
