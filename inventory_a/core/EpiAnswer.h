#pragma once

namespace inventory_a {

// The answer to one statement: the button "Да" or the button "Нет". There is no way to skip one.
enum class EpiAnswer { Yes, No };

} // namespace inventory_a
