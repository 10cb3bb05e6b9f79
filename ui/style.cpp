#include "style.hpp"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

void InstallerStyle() {
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);
    // The windows were laid out for an 8-point sans serif.
    QFont police = QApplication::font();
    // Metrics close to the original small sans serif, where the system has one.
    const QStringList familles = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    const QStringList installees = QFontDatabase::families();
    for (const QString& f : familles)
        if (installees.contains(f)) {
            police.setFamily(f);
            break;
        }
    police.setPointSizeF(8.25);
    QApplication::setFont(police);
}
