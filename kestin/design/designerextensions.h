// What roTextBox adds to Qt Designer beyond its widget box entry: "TextMode…" in its
// context menu, and its colours edited as colours.
#pragma once

class QDesignerFormEditorInterface;

namespace Kestin {

// Registers the extensions with core's extension manager, once per core.
void RegisterDesignerExtensions(QDesignerFormEditorInterface *core);

} // namespace Kestin
