#include "info.hpp"

#include "HISTORIQ.hpp"
#include "POURQUOI.hpp"
#include "ecrans.hpp"

void InstallerFenetresInfo() {
    DefinirFabrique(QStringLiteral("historique"), [] { return new Historique; });
    DefinirFabrique(QStringLiteral("Pourquoi"), [] { return new FenetrePourquoi; });
}
