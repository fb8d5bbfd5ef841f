#pragma once

namespace TarnwickPlatform {

// Asks the desktop to offer the user a review of the program. The program
// hands in what shows its review prompt; the prompt shows at most once per
// run, and only when its presenter says it may show now. Without a
// presenter the request does nothing and says so once per run. Main thread.
class StoreReview
{
public:
    class Presenter
    {
    public:
        virtual ~Presenter() = default;
        // Whether the prompt may show now.
        virtual bool canPresent() const = 0;
        virtual void present() = 0;
    };

    static void request();

    // The presenter is not owned; nullptr takes it away. A new presenter
    // may show its prompt once more.
    static void setPresenter(Presenter *presenter);
};

} // namespace TarnwickPlatform
