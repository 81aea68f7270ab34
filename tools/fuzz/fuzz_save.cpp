// The profile's save file. The input is the payload, sealed as a save is, so that the fuzzer reaches
// the key table and the value texts behind the digest. A profile that loads must save and load back
// to the same values, and save again the same payload.
#include <cstdlib>

#include "fuzz_app.h"
#include "game/core/app_config.h"
#include "game/core/file_util.h"
#include "game/core/player_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    using game::PlayerInfo;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fuzz::DataDirectory(), ignored))
        fs::remove_all(entry.path(), ignored);
    fuzz::Launch();
    const std::string sealed =
        game::FileUtil::Pack(fuzz::Bytes(data, size), game::AppConfig::Instance().saveDigestText);
    fuzz::Put(fs::path(PlayerInfo::GetSavePath()).concat(".0"), sealed);

    PlayerInfo& loaded = PlayerInfo::Instance();
    loaded.SetAmountOfCoins(loaded.amountOfCoins() == 7 ? 8 : 7);
    const int coins = loaded.amountOfCoins(), level = loaded.amountOfLevel(), keys = loaded.amountOfKeys();
    loaded.SaveIfDirtyAndWait();
    const std::string secret = game::AppConfig::Instance().saveDigestText;
    const std::string first = game::FileUtil::Load(PlayerInfo::GetSavePath(), secret);

    fuzz::Launch();
    PlayerInfo& again = PlayerInfo::Instance();
    if (again.amountOfCoins() != coins || again.amountOfLevel() != level || again.amountOfKeys() != keys) {
        std::fprintf(stderr, "The profile read back as %d coins, level %d, %d keys, not %d, %d, %d\n",
                     again.amountOfCoins(), again.amountOfLevel(), again.amountOfKeys(), coins, level, keys);
        std::abort();
    }
    // Saved again unchanged, it must write what it read.
    again.SetAmountOfCoins(coins + 1);
    again.SetAmountOfCoins(coins);
    again.SaveIfDirtyAndWait();
    if (game::FileUtil::Load(PlayerInfo::GetSavePath(), secret) != first) {
        std::fprintf(stderr, "A profile saved, loaded and saved again wrote something else\n");
        std::abort();
    }
    return 0;
}
