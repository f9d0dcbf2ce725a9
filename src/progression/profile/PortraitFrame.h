#pragma once

#include "engine/render/Image.h"
#include "state/character/CharacterUtils.h"

namespace ferrowind {

/// The ring around a picture of the character, which is a different one for a VIP.
struct PortraitFrame {
    void Describe(Fields& fields) {
        fields.Required("_characterFrame", _characterFrame);
        fields.Required("_characterFrameDefault", _characterFrameDefault);
        fields.Required("_characterFrameVIP", _characterFrameVIP);
    }

    void Refresh() const {
        _characterFrame->SetSprite(CharacterUtils::GetVIP() ? _characterFrameVIP : _characterFrameDefault);
        _characterFrame->SetNativeSize();
    }

    Ref<Image> _characterFrame;
    Sprite _characterFrameDefault;
    Sprite _characterFrameVIP;
};

}  // namespace ferrowind
