// Every window library registers its windows with the office here, once at start-up.
#pragma once

void InstallerFenetres();
