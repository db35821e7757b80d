/*
 * Supplies the waiting times of reliable delivery, as a read-only interface and a settable value
 * class that starts with usable defaults. The transport keeps its own copy, so changed periods
 * reach it only through Configure.
 */
#pragma once

#include "core/helpers/Format.h"

namespace Skarn {

/// After how many seconds each step of reliable delivery is repeated.
class ITransportVariables {
public:
    virtual ~ITransportVariables() = default;

    // Used by the sender once its announcement has been acknowledged.
    virtual float DataPushPeriod() const = 0;
    // Used by the sender until that acknowledgement comes.
    virtual float DataNotificationPeriod() const = 0;
    // Used by the receiver until its notice of arrival is acknowledged.
    virtual float DeliveryNotificationPeriod() const = 0;
};

/// Periods that can be set.
class TransportVars final : public ITransportVariables {
public:
    TransportVars() = default;
    // Copies the three values now; later changes in `other` do not follow.
    explicit TransportVars(const ITransportVariables& other)
        : m_dataPush(other.DataPushPeriod())
        , m_dataNotification(other.DataNotificationPeriod())
        , m_deliveryNotification(other.DeliveryNotificationPeriod())
    {
    }

    static TransportVars Defaults() { return {}; }

    float DataPushPeriod() const override { return m_dataPush; }
    float DataNotificationPeriod() const override { return m_dataNotification; }
    float DeliveryNotificationPeriod() const override { return m_deliveryNotification; }
    // Seconds, stored as given: 0.5 is half a second.
    void SetDataPushPeriod(float seconds) { m_dataPush = seconds; }
    void SetDataNotificationPeriod(float seconds) { m_dataNotification = seconds; }
    void SetDeliveryNotificationPeriod(float seconds) { m_deliveryNotification = seconds; }

    std::string ToString() const
    {
        return Format("DataPushPeriod: {0}s. DataNotificationPeriod: {1}s. DeliveryNotificationPeriod: {2}s",
            m_dataPush, m_dataNotification, m_deliveryNotification);
    }

private:
    float m_dataPush = 5;
    float m_dataNotification = 1;
    float m_deliveryNotification = 1;
};

} // namespace Skarn
