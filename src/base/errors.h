// The one store of the last error: a number and a message. The command that failed
// shows the message of its own key with lastError() filled in.
#pragma once

#include <string>
#include <string_view>

namespace qw {

// Records the code and forgets any earlier message.
void setLastError(long code);
// Records the text as the last error message.
void setLastErrorMessage(std::string_view message);
void clearLastError();
long lastErrorCode();
// The message when one was recorded; otherwise the text for the error number (empty for 0),
// as a clause to follow "because": no full stop at its end and no capital at its start.
std::string lastError();

// How an error number becomes text. The Windows layers install one that asks the system;
// the default writes "error N".
using ErrorNamer = std::string (*)(long code);
void setErrorNamer(ErrorNamer namer);

}  // namespace qw
