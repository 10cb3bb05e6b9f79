#include "info.hpp"

#include "HISTORIQ.hpp"
#include "ecrans.hpp"

void InstallerFenetresInfo() {
    DefinirFabrique(QStringLiteral("historique"), [] { return new Historique; });
}
