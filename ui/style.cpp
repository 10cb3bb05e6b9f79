#include "style.hpp"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void InstallerStyle() {
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);
    // The windows were laid out for an 8-point sans serif.
    QFont police = QApplication::font();
    // Metrics close to the original small sans serif, where the system has one.
    police.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                        QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"), police.family()});
    police.setPointSizeF(8.25);
    QApplication::setFont(police);
}
