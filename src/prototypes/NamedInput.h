#pragma once

#include <string_view>

namespace zd {

class Client;

/// The keyboard and mouse under the names of axes and buttons. An unknown name is at rest.
namespace named_input {

/// "Horizontal" and "Vertical" run from -1 to 1; "Mouse X" and "Mouse Y" are a tenth of the pixels moved.
float Axis(Client& client, std::string_view name);
/// "Fire1", "Grab", "Throw" or "Use".
bool IsHeld(Client& client, std::string_view button);
bool WasReleased(Client& client, std::string_view button);

}  // namespace named_input
}  // namespace zd
