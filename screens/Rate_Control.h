#pragma once
#include "ads/Constants.h"
#include "engine/core/Behaviour.h"

// The rate button: opens this build's store page (Constants::StorePageUrl, taken when the
// button is made). A build with no page it can open hides the button's object at wake-up,
// so the player never meets a button that does nothing.
class Rate_Control : public engine::Cloneable<Rate_Control, engine::Behaviour> {
public:
    // Opens the store page through the platform, which opens only http and https addresses.
    void btnRate();

    void Awake() override;

private:
    Constants cons;
};
