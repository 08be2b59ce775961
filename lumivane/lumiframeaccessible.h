// What a screen reader learns of a Lumiframe through Qt's accessibility: a label named
// by its caption, which it paints itself at any angle.
#pragma once

namespace Lumivane {

// Makes that interface the one Qt gives Lumiframe; once per process, however often it is called.
void InstallLumiframeAccessibility();

} // namespace Lumivane
