// The information windows register themselves with the office.
#pragma once

void InstallerFenetresInfo();
