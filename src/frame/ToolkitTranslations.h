#pragma once

// The toolkit's own texts (the file dialogs, the fields' context menus) in Russian, as the rest
// of the interface is, whatever the user's language; where the system has no Russian
// translations of them, they stay as the toolkit writes them.
void LoadToolkitTranslations();
