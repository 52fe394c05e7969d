#pragma once

namespace Lumafen {

class OneKeyDataSaver;

// The list of all savers, for looking into them while developing.
namespace DataSaverContainer {

void AddSaver(OneKeyDataSaver& saver);
void LogFullData();

} // namespace DataSaverContainer
} // namespace Lumafen
