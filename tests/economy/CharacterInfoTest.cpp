/*
 * Checks when unlocking a skin succeeds, what it costs and what it leaves in the store. A purchase
 * is kept as 1 under the upper-case form of the skin's name, so "Royal" is stored as "ROYAL",
 * while the price comes out of the wallet's balance. A test creates its skins, sets the balance
 * through Pay and then calls Unlock.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/CharacterInfo.h"
#include "economy/CoinManager.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessHarness.h"
#include "engine/prefs/Preferences.h"

namespace {

using QuillmereGames::CoinManager;

// A wallet and skins on their own, without a shop.
class CharacterInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.LoadFixture([](engine::Runtime&) { engine::SceneObject::Create("Wallet").AddComponent<CoinManager>(); });
    }
    // Enough by itself for the first balance of a test; a wallet that has already started needs
    // ResetCoins to read a later one.
    void Pay(int coins) {
        Store().SetInt("QUILLMERE_COINS", coins);
        harness.Step();  // the wallet reads the store before its first frame
    }
    static CharacterInfo& Skin(const std::string& name, int price, bool isFree = false) {
        auto& info = engine::SceneObject::Create(name).AddComponent<CharacterInfo>();
        info.characterName = name;
        info.characterPrice = price;
        info.isFree = isFree;
        return info;
    }
    static engine::PreferenceStore& Store() { return engine::Preferences::Current(); }
    static int Coins() { return CoinManager::Instance()->Coins(); }

    engine::HeadlessHarness harness;
};

// The expected result of both Unlock and IsUnlocked is in bought, so it is also true for skins
// that cost nothing now.
struct UnlockCase {
    const char* what;
    bool isFree;
    int storedFlag;  // 0: none stored
    int price;
    int balance;
    bool bought;
    int balanceAfter;
};

TEST_F(CharacterInfoTest, UnlockChargesOnlyWhatIsNotYetBoughtAndCanBePaid) {
    const UnlockCase cases[] = {
        {"free", true, 0, 5, 0, true, 0},
        {"bought before", false, 1, 5, 10, true, 10},
        {"a flag that is not 1", false, 2, 5, 10, true, 5},
        {"one coin short", false, 0, 5, 4, false, 4},
        {"exactly the balance", false, 0, 5, 5, true, 0},
    };
    for (const UnlockCase& c : cases) {
        // Removes the flag and the balance that the previous case left behind, since every case
        // uses the same skin name.
        Store().DeleteAll();
        if (c.storedFlag) Store().SetInt("ROYAL", c.storedFlag);
        CharacterInfo& skin = Skin("Royal", c.price, c.isFree);
        Pay(c.balance);
        CoinManager::Instance()->ResetCoins();
        EXPECT_EQ(skin.Unlock(), c.bought) << c.what;
        EXPECT_EQ(Coins(), c.balanceAfter) << c.what;
        EXPECT_EQ(skin.IsUnlocked(), c.bought) << c.what;
        // A changed balance marks a purchase. A stored 2 with 10 coins and a price of 5 leaves 5
        // coins and turns the flag into 1, while a stored 1 keeps all 10.
        bool paid = c.balanceAfter != c.balance;
        EXPECT_EQ(Store().GetInt("ROYAL", 0), paid ? 1 : c.storedFlag) << c.what << ": written only by a purchase";
    }
}

TEST_F(CharacterInfoTest, ThePurchaseIsStoredBeforeTheCoinsAreTaken) {
    CharacterInfo& skin = Skin("Royal", 5);
    Pay(5);
    // Stays -1 if no event arrives, and would become 0 if the coins were taken before the flag was
    // stored.
    int flagWhenCharged = -1;
    CoinManager::CoinsUpdated.Subscribe(this, [&](int) { flagWhenCharged = Store().GetInt("ROYAL", 0); });
    EXPECT_TRUE(skin.Unlock());
    // The handler refers to a local variable and the event is static, so it must not outlive this
    // test.
    CoinManager::CoinsUpdated.Unsubscribe(this);
    EXPECT_EQ(flagWhenCharged, 1);
}

TEST_F(CharacterInfoTest, NamesThatDifferOnlyInCaseShareOneBoughtFlag) {
    CharacterInfo& first = Skin("Royal", 5);
    CharacterInfo& second = Skin("rOYAL", 5);
    Pay(5);
    EXPECT_TRUE(first.Unlock());
    EXPECT_TRUE(second.IsUnlocked());
    // The balance is 0 by now, so this succeeds only because the shared flag is honoured without a
    // new payment.
    EXPECT_TRUE(second.Unlock());
    EXPECT_EQ(Coins(), 0) << "charged once";
}

} // namespace
