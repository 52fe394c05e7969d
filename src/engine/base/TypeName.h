#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A class's name with its namespaces, such as "Lumafen::DataGroup".
std::string FullTypeName(const std::type_info& type);

// A class's own name, such as "DataGroup".
std::string TypeName(const std::type_info& type);

} // namespace Engine
