#pragma once
// The help mode component of the scene ("helpModeController") as the
// controller uses it: show the explanation of help item `num` (0 is the
// introduction shown when help opens).
class HelpModeLink {
public:
    virtual ~HelpModeLink() = default;
    virtual void OnclickInfo(int num) = 0;
};
