// The edit commands and window behaviour of TNValEdit: clipboard, undo, focus, mouse,
// context menu and text written from outside.
#include "TNValEdit.h"

#include "TextToValue.h"

namespace voxtane {

void TNValEdit::WMPaste()
{
}

void TNValEdit::WMCut()
{
}

void TNValEdit::WMClear()
{
}

void TNValEdit::WMUndo()
{
}

} // namespace voxtane
