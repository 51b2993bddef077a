// The main window's bookmark store, passphrase and bookmark-file state.
#pragma once

struct WndAMainBookmarkState
{
};
