// The save store: any bytes as the save.db a run finds in its data folder,
// opened as a run opens it (recovered when damaged), read, saved and read back.
// A save that reports success must be there when the file is opened again.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/store/Store.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    static const std::filesystem::path folder = Fuzz::ScratchFolder("save");
    // Recovery leaves damaged files aside; each input starts from an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path save = folder / "save.db";
    Fuzz::WriteFile(save, data, size);

    Engine::StoreOptions options;
    options.BusyTimeout = std::chrono::milliseconds(0);
    Engine::Store store(save, options);
    (void)store.GetInt("CurrentLevelKey", 1);
    (void)store.GetString("OwnedAccessoriesKey", "");
    (void)store.HasKey("CoinCountKey");
    store.SetInt("CoinCountKey", 777);
    store.SetString("OwnedAccessoriesKey", "Hat;Boots;");
    if (!store.Flush()) return 0;
    const Engine::Store reopened(save, options);
    if (reopened.GetInt("CoinCountKey", -1) != 777 ||
        reopened.GetString("OwnedAccessoriesKey", "") != "Hat;Boots;")
        std::abort();
    return 0;
}
