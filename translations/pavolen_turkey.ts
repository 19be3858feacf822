<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AL_FaceRec_Widget</name>
    <message>
        <source>Face recognition</source>
        <translation>Yüz tanıma</translation>
    </message>
</context>
<context>
    <name>AL_HighParabola_Widget</name>
    <message>
        <source>High altitude parabola</source>
        <translation>Yüksekten atılan cisim</translation>
    </message>
</context>
<context>
    <name>AL_HumanDetRegionCross_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation>İnsan şekli algılama</translation>
    </message>
</context>
<context>
    <name>AL_HumanDetection_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation>İnsan şekli algılama</translation>
    </message>
</context>
<context>
    <name>AL_HumanoidAlarm_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation>İnsan şekli algılama</translation>
    </message>
</context>
<context>
    <name>AL_IOInput_Widget</name>
    <message>
        <source>IO Input Alarm</source>
        <translation>IO Giriş Alarmı</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Port 1</translation>
    </message>
    <message>
        <source>Normally Closed</source>
        <translation>Normalde Kapalı</translation>
    </message>
    <message>
        <source>Normally Open</source>
        <translation>Normalde Açık</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>Giriş Alarmı</translation>
    </message>
    <message>
        <source>Alarm Input Port</source>
        <translation>Alarm Giriş Portu</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Tetikleme Türü</translation>
    </message>
    <message>
        <source>Alarm Input Time</source>
        <translation>Alarm Giriş Zamanı</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Çıkışı</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Alarm Output Port</source>
        <translation>Alarm Çıkış Portu</translation>
    </message>
    <message>
        <source>Alarm Output Type</source>
        <translation>Alarm Çıkış Türü</translation>
    </message>
    <message>
        <source>Alarm Duration(0-60)</source>
        <translation>Alarm Süresi(0-60)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Time entry must not exceed 24</source>
        <translation>Saat 24&apos;ü geçemez</translation>
    </message>
    <message>
        <source>Add failure, please confirm whether the time conflicts!</source>
        <translation>Eklenemedi, lütfen zamanların çakışıp çakışmadığını kontrol edin!</translation>
    </message>
    <message>
        <source>Please select a period of time</source>
        <translation>Lütfen bir zaman aralığı seçin</translation>
    </message>
</context>
<context>
    <name>AL_ItemWidgetFactory</name>
    <message>
        <source>low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>low+</source>
        <translation>Düşük+</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>standard+</source>
        <translation>Standart+</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>All day arming</source>
        <translation>Tüm gün kurulu</translation>
    </message>
    <message>
        <source>Night arming</source>
        <translation>Gece kurulu</translation>
    </message>
    <message>
        <source>Custom arming</source>
        <translation>Özel kurma</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>ReDrawLine</source>
        <translation>Çizgiyi yeniden çiz</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Yüz tanıma</translation>
    </message>
    <message>
        <source>LightAlarm</source>
        <translation>Işıklı alarm</translation>
    </message>
    <message>
        <source>AudioAlarm</source>
        <translation>Sesli alarm</translation>
    </message>
    <message>
        <source>AlarmDuration</source>
        <translation>Alarm süresi</translation>
    </message>
    <message>
        <source>Time slot</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>Face recognition period</source>
        <translation>Yüz tanıma zaman aralığı</translation>
    </message>
    <message>
        <source>Light alarm period</source>
        <translation>Işıklı alarm zaman aralığı</translation>
    </message>
    <message>
        <source>Audible alarm period</source>
        <translation>Sesli alarm zaman aralığı</translation>
    </message>
    <message>
        <source>DrawLine Region</source>
        <translation>Çizgi bölgesi</translation>
    </message>
    <message>
        <source>ShowIdentifyBox</source>
        <translation>Tanıma kutusunu göster</translation>
    </message>
    <message>
        <source>ShowWarningLine</source>
        <translation>Uyarı çizgisini göster</translation>
    </message>
    <message>
        <source>License Plate Recognition</source>
        <translation>Plaka Tanıma</translation>
    </message>
    <message>
        <source>Detection mode</source>
        <translation>Algılama modu</translation>
    </message>
    <message>
        <source>Real-time mode</source>
        <translation>Gerçek zamanlı mod</translation>
    </message>
    <message>
        <source>Coil mode</source>
        <translation>Bobin modu</translation>
    </message>
    <message>
        <source>Strong light suppression</source>
        <translation>Güçlü ışık bastırma</translation>
    </message>
    <message>
        <source>License plate recognition period</source>
        <translation>Plaka tanıma zaman aralığı</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>İnsan</translation>
    </message>
    <message>
        <source>Light Alarm Duration</source>
        <translation>Işıklı alarm süresi</translation>
    </message>
    <message>
        <source>LightAlarmArmingMode</source>
        <translation>Işıklı alarm kurma modu</translation>
    </message>
    <message>
        <source>AudioAlarmTimes</source>
        <translation>Sesli alarm tekrar sayısı</translation>
    </message>
    <message>
        <source>AudioAlarmArmingMode</source>
        <translation>Sesli alarm kurma modu</translation>
    </message>
    <message>
        <source>humanoid alarm</source>
        <translation>İnsan şekli alarmı</translation>
    </message>
    <message>
        <source>AlarmPushArmingMode</source>
        <translation>Alarm bildirimi kurma modu</translation>
    </message>
    <message>
        <source>RedBlueLightAlarmArmingMode</source>
        <translation>Kırmızı-mavi ışık alarmı kurma modu</translation>
    </message>
    <message>
        <source>TrackAlarmArmingMode</source>
        <translation>Takip alarmı kurma modu</translation>
    </message>
    <message>
        <source>humanoid track</source>
        <translation>İnsan şekli takibi</translation>
    </message>
    <message>
        <source>humanoid trace</source>
        <translation>İnsan şekli izi</translation>
    </message>
    <message>
        <source>alarm push</source>
        <translation>Alarm bildirimi</translation>
    </message>
    <message>
        <source>red and blue lights alarm</source>
        <translation>Kırmızı-mavi ışık alarmı</translation>
    </message>
    <message>
        <source>forbidden</source>
        <translation>devre dışı</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>etkin</translation>
    </message>
    <message>
        <source>Alarm push peroid</source>
        <translation>Alarm bildirimi zaman aralığı</translation>
    </message>
    <message>
        <source>IO alarm period</source>
        <translation>IO alarmı zaman aralığı</translation>
    </message>
    <message>
        <source>Track alram period</source>
        <translation>Takip alarmı zaman aralığı</translation>
    </message>
    <message>
        <source>High altitude parabola</source>
        <translation>Yüksekten atılan cisim</translation>
    </message>
    <message>
        <source>ShowTrackLine</source>
        <translation>İz çizgisini göster</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>CrossBroundary</source>
        <translation>Sınır geçme</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Bothway</source>
        <translation>Çift yönlü</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>One way</source>
        <translation>Tek yönlü</translation>
    </message>
    <message>
        <source>AlarmTime</source>
        <translation>Alarm zamanı</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>AL_LicensePlate_Widget</name>
    <message>
        <source>License Plate Recognition</source>
        <translation>Plaka Tanıma</translation>
    </message>
</context>
<context>
    <name>AL_MoveDetect_Widget</name>
    <message>
        <source>Motion Alarm</source>
        <translation>Hareket Alarmı</translation>
    </message>
    <message>
        <source>Sensitivity(1-100)</source>
        <translation>Hassasiyet(1-100)</translation>
    </message>
    <message>
        <source>Alarm Threshold(1-100)</source>
        <translation>Alarm Eşiği(1-100)</translation>
    </message>
    <message>
        <source>Block Count</source>
        <translation>Blok Sayısı</translation>
    </message>
    <message>
        <source>Enable Night Time</source>
        <translation>Gece Modunu Etkinleştir</translation>
    </message>
    <message>
        <source>Night Start Time</source>
        <translation>Gece Başlangıç Saati</translation>
    </message>
    <message>
        <source>Night End Time</source>
        <translation>Gece Bitiş Saati</translation>
    </message>
    <message>
        <source>Night Sensitivity(1-100) </source>
        <translation>Gece Hassasiyeti(1-100) </translation>
    </message>
    <message>
        <source>Night Alarm Threshold(1-100)</source>
        <translation>Gece Alarm Eşiği(1-100)</translation>
    </message>
    <message>
        <source>Motion Detection Alarm Schedule</source>
        <translation>Hareket Algılama Alarm Planı</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Çıkışı</translation>
    </message>
    <message>
        <source>Alarm Output Port</source>
        <translation>Alarm Çıkış Portu</translation>
    </message>
    <message>
        <source>Alarm Output Type</source>
        <translation>Alarm Çıkış Türü</translation>
    </message>
    <message>
        <source>Alarm Duration(0-60)</source>
        <translation>Alarm Süresi(0-60)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Add failed, please confirm if the time conflicts!</source>
        <translation>Eklenemedi, lütfen zamanların çakışıp çakışmadığını kontrol edin!</translation>
    </message>
    <message>
        <source>No more than 24 time slots!</source>
        <translation>En fazla 24 zaman aralığı olabilir!</translation>
    </message>
    <message>
        <source>please input Sensitivity value!</source>
        <translation>Lütfen hassasiyet değerini girin!</translation>
    </message>
    <message>
        <source>please input Threshold value!</source>
        <translation>Lütfen eşik değerini girin!</translation>
    </message>
    <message>
        <source>please input night sensitivity value!</source>
        <translation>Lütfen gece hassasiyeti değerini girin!</translation>
    </message>
    <message>
        <source>please input night threshold value!</source>
        <translation>Lütfen gece eşiği değerini girin!</translation>
    </message>
    <message>
        <source>please input ouput duration value!</source>
        <translation>Lütfen çıkış süresi değerini girin!</translation>
    </message>
</context>
<context>
    <name>AL_VehicleDetRegionCoss_Widget</name>
    <message>
        <source>Vehicle detection</source>
        <translation>Araç algılama</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Sürüm:</translation>
    </message>
    <message>
        <source>1.0.0.1</source>
        <translation>1.0.0.1</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>2021-06-02</source>
        <translation>2021-06-02</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bit</translation>
    </message>
</context>
<context>
    <name>AddChannelDevDlg</name>
    <message>
        <source>Designated DeviceLogin Settings</source>
        <translation>Belirtilen Cihaz Giriş Ayarları</translation>
    </message>
    <message>
        <source>The device has already existed</source>
        <translation>Cihaz zaten var</translation>
    </message>
    <message>
        <source>AddChannelDevDlg</source>
        <translation>Belirli Cihaz Oturum Ayarları</translation>
    </message>
</context>
<context>
    <name>AddClientDevDlg</name>
    <message>
        <source>AddClientDevDlg</source>
        <translation>Cihaz Ekle</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Cihaz Ekle</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>Video Portu</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Cihaz Türü</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Kanal Türü</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Tek Kanal</translation>
    </message>
    <message>
        <source>Dual channel</source>
        <translation>Çift Kanal</translation>
    </message>
    <message>
        <source>The Device information is incomplete, please confirm</source>
        <translation>Cihaz bilgileri eksik, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>Giriş geçerli değil</translation>
    </message>
    <message>
        <source>The device name is too long (at most %1 bytes)</source>
        <translation>Cihaz adı çok uzun (en fazla %1 bayt)</translation>
    </message>
    <message>
        <source>Add device failure</source>
        <translation>Cihaz eklenemedi</translation>
    </message>
    <message>
        <source>The device has been added!</source>
        <translation>Bu cihaz zaten eklenmiş!</translation>
    </message>
</context>
<context>
    <name>AddPresetDlg</name>
    <message>
        <source>Form</source>
        <translation>Ön Ayar Noktası Ekle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Add Preset Point</source>
        <translation>Ön Ayar Noktası Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Preset Point</source>
        <translation>Ön Ayar Noktası</translation>
    </message>
    <message>
        <source>The Preset point can not be empty</source>
        <translation>Ön ayar noktası boş olamaz</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Whether to overwrite the previous preset point position</source>
        <translation>Önceki ön ayar noktası konumunun üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Preset point:%1</source>
        <translation>Ön ayar noktası:%1</translation>
    </message>
</context>
<context>
    <name>AddstrategyDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Strateji Ekle</translation>
    </message>
    <message>
        <source>Add strategy</source>
        <translation>Strateji Ekle</translation>
    </message>
    <message>
        <source>Strategy Name</source>
        <translation>Strateji Adı</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>AlarmRecordPage</name>
    <message>
        <source>IO Alarm Record</source>
        <translation>IO Alarm Kaydı</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Motion Alarm Record</source>
        <translation>Hareket Alarmı Kaydı</translation>
    </message>
    <message>
        <source>Broken Network Record</source>
        <translation>Ağ Kesintisi Kaydı</translation>
    </message>
    <message>
        <source>Second,0 means that the network automatically stops when it recovers</source>
        <translation>Saniye; 0: ağ düzelince kendiliğinden durur</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Video Biçimi</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medya Türü</translation>
    </message>
    <message>
        <source>Precapture Time(1-5)</source>
        <translation>Ön Kayıt Süresi(1-5)</translation>
    </message>
    <message>
        <source>Record Time(10-600)</source>
        <translation>Kayıt Süresi(10-600)</translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation>FTP&apos;ye Yükle</translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation>E-postayla Gönder</translation>
    </message>
</context>
<context>
    <name>AlarmSnapPage</name>
    <message>
        <source>Motion Alarm Snap</source>
        <translation>Hareket Alarmı Anlık Görüntüsü</translation>
    </message>
    <message>
        <source>Capture Time(1-60)</source>
        <translation>Yakalama Süresi(1-60)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>IO Alarm Snap</source>
        <translation>IO Alarmı Anlık Görüntüsü</translation>
    </message>
    <message>
        <source>Broken Network Snap</source>
        <translation>Ağ Kesintisi Anlık Görüntüsü</translation>
    </message>
    <message>
        <source>Capture Time(0-60)</source>
        <translation>Yakalama Süresi(0-60)</translation>
    </message>
    <message>
        <source>Second,0 means that the network automatically stops when it recovers</source>
        <translation>Saniye; 0: ağ düzelince kendiliğinden durur</translation>
    </message>
    <message>
        <source>Precapture Time(1-5)</source>
        <translation>Ön Yakalama Süresi(1-5)</translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation>FTP&apos;ye Yükle</translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation>E-postayla Gönder</translation>
    </message>
</context>
<context>
    <name>AlarmSoundSettingWidget</name>
    <message>
        <source>This feature does not support the current language</source>
        <translation>Bu özellik geçerli dili desteklemiyor</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Alarm sesi</translation>
    </message>
    <message>
        <source>Warning area, please leave quickly</source>
        <translation>Uyarı bölgesi, lütfen hemen uzaklaşın</translation>
    </message>
    <message>
        <source>The area is dangerous, please do not approach</source>
        <translation>Bu bölge tehlikeli, lütfen yaklaşmayın</translation>
    </message>
    <message>
        <source>Hello, welcome</source>
        <translation>Merhaba, hoş geldiniz</translation>
    </message>
    <message>
        <source>Private area, no entry</source>
        <translation>Özel alan, girmek yasaktır</translation>
    </message>
    <message>
        <source>The water is dangerous, pay attention to safety</source>
        <translation>Su tehlikelidir, güvenliğinize dikkat edin</translation>
    </message>
    <message>
        <source>Dangerous at height, please do not climb</source>
        <translation>Yükseklik tehlikelidir, lütfen tırmanmayın</translation>
    </message>
    <message>
        <source>Valuable items, please do not touch</source>
        <translation>Değerli eşyalar, lütfen dokunmayın</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Özelleştir</translation>
    </message>
    <message>
        <source>Please enter the alarm text, up to 25 characters</source>
        <translation>Lütfen alarm metnini girin, en fazla 25 karakter</translation>
    </message>
    <message>
        <source>Please enter the alarm text, up to 50 characters</source>
        <translation>Lütfen alarm metnini girin, en fazla 50 karakter</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Update audio files</source>
        <translation>Ses dosyalarını güncelle</translation>
    </message>
    <message>
        <source>Online text to speech is off: its service is not set up in the settings.</source>
        <translation>Çevrimiçi metinden sese kapalı: hizmeti ayarlarda yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Recording audition</source>
        <translation>Kaydı dinle</translation>
    </message>
    <message>
        <source>Please check whether the microphone can be used normally before recording</source>
        <translation>Kayda başlamadan önce mikrofonun düzgün çalıştığını kontrol edin</translation>
    </message>
    <message>
        <source>Text to speech</source>
        <translation>Metinden sese</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ses kaydı</translation>
    </message>
    <message>
        <source>No network connection, local text-to-speech engine is used, male and female voices cannot be selected</source>
        <translation>Ağ bağlantısı yok, yerel metinden sese motoru kullanılıyor; erkek ve kadın sesi seçilemez</translation>
    </message>
    <message>
        <source>No TTS engine available, please connect to the Internet</source>
        <translation>Kullanılabilir TTS motoru yok, lütfen internete bağlanın</translation>
    </message>
    <message>
        <source>Speech synthesis failed, please check the network</source>
        <translation>Konuşma sentezi başarısız, lütfen ağı kontrol edin</translation>
    </message>
    <message>
        <source>Local speech synthesis failed</source>
        <translation>Yerel konuşma sentezi başarısız</translation>
    </message>
    <message>
        <source>Please enter the alarm text, no more than 25 characters</source>
        <translation>Lütfen alarm metnini girin, en fazla 25 karakter</translation>
    </message>
    <message>
        <source>The local file is missing, there is no text-to-speech engine available, please connect to the network</source>
        <translation>Yerel dosya eksik ve kullanılabilir metinden sese motoru yok, lütfen ağa bağlanın</translation>
    </message>
    <message>
        <source>No network connection, use local text-to-speech engine, please choose female voice</source>
        <translation>Ağ bağlantısı yok, yerel metinden sese motoru kullanılıyor, lütfen kadın sesini seçin</translation>
    </message>
    <message>
        <source>No network connection, use local text-to-speech engine</source>
        <translation>Ağ bağlantısı yok, yerel metinden sese motoru kullanılıyor</translation>
    </message>
    <message>
        <source>Audio file update failed</source>
        <translation>Ses dosyası güncellenemedi</translation>
    </message>
    <message>
        <source>Audio file update successfully</source>
        <translation>Ses dosyası başarıyla güncellendi</translation>
    </message>
    <message>
        <source>The microphone cannot be used</source>
        <translation>Mikrofon kullanılamıyor</translation>
    </message>
    <message>
        <source>Maximum recording time is 8 seconds</source>
        <translation>En uzun kayıt süresi 8 saniyedir</translation>
    </message>
    <message>
        <source>%1`%2``</source>
        <translation>%1`%2``</translation>
    </message>
    <message>
        <source>Please record first</source>
        <translation>Lütfen önce kayıt yapın</translation>
    </message>
    <message>
        <source>No audio output device can play the sound</source>
        <translation>Sesi çalabilecek bir ses çıkış aygıtı yok</translation>
    </message>
</context>
<context>
    <name>BatchOperationDlg</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>File(*.xml)</source>
        <translation>Dosya(*.xml)</translation>
    </message>
    <message>
        <source>File(*.tgz)</source>
        <translation>Dosya(*.tgz)</translation>
    </message>
    <message>
        <source>Please select the config file!</source>
        <translation>Lütfen yapılandırma dosyasını seçin!</translation>
    </message>
    <message>
        <source>Upload config file failed</source>
        <translation>Yapılandırma dosyası yüklenemedi</translation>
    </message>
    <message>
        <source>Config file upload...</source>
        <translation>Yapılandırma dosyası yükleniyor...</translation>
    </message>
    <message>
        <source>Please select the device for this operation</source>
        <translation>Lütfen bu işlem için cihaz seçin</translation>
    </message>
    <message>
        <source>Disable selection of hard disk root directory</source>
        <translation>Diskin kök dizini seçilemez</translation>
    </message>
    <message>
        <source>Please select save path!</source>
        <translation>Lütfen kayıt yolunu seçin!</translation>
    </message>
    <message>
        <source>Download config file failed</source>
        <translation>Yapılandırma dosyası indirilemedi</translation>
    </message>
    <message>
        <source>Config file download...</source>
        <translation>Yapılandırma dosyası indiriliyor...</translation>
    </message>
    <message>
        <source>Device restart failed</source>
        <translation>Cihaz yeniden başlatılamadı</translation>
    </message>
    <message>
        <source>Device restart...</source>
        <translation>Cihaz yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>Device reset failed</source>
        <translation>Cihaz sıfırlanamadı</translation>
    </message>
    <message>
        <source>Device reset..</source>
        <translation>Cihaz sıfırlanıyor..</translation>
    </message>
    <message>
        <source>Successful synchronization time</source>
        <translation>Saat başarıyla eşitlendi</translation>
    </message>
    <message>
        <source>Synchronization system time failed</source>
        <translation>Sistem saati eşitlenemedi</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>The configuration file belongs to the device %1. Upload it to %2 as well?</source>
        <translation>Yapılandırma dosyası %1 cihazına ait. %2 cihazına da yüklensin mi?</translation>
    </message>
    <message>
        <source>Upload finish</source>
        <translation>Yükleme bitti</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Yükleme başarısız</translation>
    </message>
    <message>
        <source>Download finish</source>
        <translation>İndirme bitti</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>Config file upload success</source>
        <translation>Yapılandırma dosyası başarıyla yüklendi</translation>
    </message>
    <message>
        <source>Config file upload failed</source>
        <translation>Yapılandırma dosyası yüklenemedi</translation>
    </message>
    <message>
        <source>Batch Operation</source>
        <translation>Toplu İşlem</translation>
    </message>
    <message>
        <source>Device Upgrade</source>
        <translation>Cihaz Yükseltme</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Yükseltme Dosyası</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>File Upgrade</source>
        <translation>Dosyayla Yükseltme</translation>
    </message>
    <message>
        <source>Upgrade Catalog</source>
        <translation>Yükseltme Dizini</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>Toplu Yükseltme</translation>
    </message>
    <message>
        <source>File Upload And Download</source>
        <translation>Dosya Yükleme ve İndirme</translation>
    </message>
    <message>
        <source>Lock parameter</source>
        <translation>Parametreleri kilitle</translation>
    </message>
    <message>
        <source>Uplode File</source>
        <translation>Dosya Yükle</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Downlode File</source>
        <translation>Dosya İndir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Restart and recovery</source>
        <translation>Yeniden Başlatma ve Sıfırlama</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden Başlat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Synchronization system time</source>
        <translation>Sistem saatini eşitle</translation>
    </message>
    <message>
        <source>The upgrade takes about 3 minutes.Do not power off during the process.After loading is successful</source>
        <translation>Yükseltme yaklaşık 3 dakika sürer. İşlem sırasında gücü kesmeyin. Yükleme başarılı olduktan sonra</translation>
    </message>
    <message>
        <source>check whether the device version is updated</source>
        <translation>cihaz sürümünün güncellenip güncellenmediğini kontrol edin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Yapılandırma dosyası</translation>
    </message>
    <message>
        <source>Configuring compressed files</source>
        <translation>Sıkıştırılmış yapılandırma dosyası</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Cihaz Türü</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>Dosya Sistemi Sürümü</translation>
    </message>
    <message>
        <source>Connect State</source>
        <translation>Bağlantı Durumu</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>connection succeed</source>
        <translation>Bağlantı başarılı</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Yükseltiliyor...</translation>
    </message>
    <message>
        <source>Firmware Uploading...</source>
        <translation>Bellenim yükleniyor...</translation>
    </message>
    <message>
        <source>File(*.bin);;File(*.gz);;All Files(*.*)</source>
        <translation>Dosya(*.bin);;Dosya(*.gz);;Tüm Dosyalar(*.*)</translation>
    </message>
    <message>
        <source>Please select file to be upgraded!</source>
        <translation>Lütfen yükseltilecek dosyayı seçin!</translation>
    </message>
    <message>
        <source>Upgrade file match failed(%1), Stop upgrad</source>
        <translation>Yükseltme dosyası eşleşmedi(%1), yükseltme durduruldu</translation>
    </message>
    <message>
        <source>This directory does not upgrade firmware, please confirm</source>
        <translation>Bu dizinde yükseltme bellenimi yok, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>NVR does not support batch upgrades</source>
        <translation>NVR toplu yükseltmeyi desteklemiyor</translation>
    </message>
    <message>
        <source>Failure to match firmware files with devices</source>
        <translation>Bellenim dosyaları cihazlarla eşleşmedi</translation>
    </message>
    <message>
        <source>Firmware Uploading</source>
        <translation>Bellenim yükleniyor</translation>
    </message>
    <message>
        <source>Upload failed!</source>
        <translation>Yükleme başarısız!</translation>
    </message>
    <message>
        <source>Checking file</source>
        <translation>Dosya denetleniyor</translation>
    </message>
    <message>
        <source>Checking file timeout, upgrade failed</source>
        <translation>Dosya denetimi zaman aşımına uğradı, yükseltme başarısız</translation>
    </message>
    <message>
        <source>Rebooting devices......</source>
        <translation>Cihazlar yeniden başlatılıyor......</translation>
    </message>
    <message>
        <source>The file can not upgrade</source>
        <translation>Bu dosyayla yükseltme yapılamaz</translation>
    </message>
    <message>
        <source>BatchOperationDlg</source>
        <translation>Toplu İşlem</translation>
    </message>
    <message>
        <source>The device refused to restart</source>
        <translation>Cihaz yeniden başlatmayı reddetti</translation>
    </message>
    <message>
        <source>The device refused to reset</source>
        <translation>Cihaz sıfırlamayı reddetti</translation>
    </message>
    <message>
        <source>Upgrade succeed</source>
        <translation>Yükseltme başarılı</translation>
    </message>
    <message>
        <source>Upgrade succeed, version %1</source>
        <translation>Yükseltme başarılı, sürüm %1</translation>
    </message>
    <message>
        <source>Device restart timeout, restart failed</source>
        <translation>Cihaz yeniden başlatma zaman aşımı, yeniden başlatma başarısız</translation>
    </message>
    <message>
        <source>Device offline, upgrade failed</source>
        <translation>Cihaz çevrim dışı, yükseltme başarısız</translation>
    </message>
    <message>
        <source>The ticked devices are offline</source>
        <translation>Seçili cihazlar çevrimdışı</translation>
    </message>
</context>
<context>
    <name>CAutoModifyIPDlg</name>
    <message>
        <source>CAutoModifyIPDlg</source>
        <translation>IP Değiştir</translation>
    </message>
    <message>
        <source>Modifying device&apos;s IP</source>
        <translation>Cihazların IP adresi değiştiriliyor</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Looking for free addresses: %1 of at most %2 probed, %3 of at most %4 s</source>
        <translation>Boş adresler aranıyor: en fazla %2 adresten %1 tanesi yoklandı, en fazla %4 sn&apos;den %3 sn geçti</translation>
    </message>
    <message>
        <source>No free address was found.</source>
        <translation>Boş adres bulunamadı.</translation>
    </message>
    <message>
        <source>Free addresses were found for %1 of %2 devices.</source>
        <translation>%2 cihazdan yalnızca %1 tanesi için boş adres bulundu.</translation>
    </message>
    <message>
        <source>The search stopped after %1 addresses and %2 s.</source>
        <translation>Arama %1 adres ve %2 sn sonra durdu.</translation>
    </message>
    <message>
        <source>The addresses could not be probed.</source>
        <translation>Adresler yoklanamadı.</translation>
    </message>
    <message>
        <source>Every other address of the computer&apos;s networks answers.</source>
        <translation>Bilgisayarın ağlarındaki diğer tüm adresler yanıt veriyor.</translation>
    </message>
</context>
<context>
    <name>CCountDownDlg</name>
    <message>
        <source>CCountDownDlg</source>
        <translation>Lütfen Bekleyin</translation>
    </message>
    <message>
        <source>Searching devices, please wait.....</source>
        <translation>Cihazlar aranıyor, lütfen bekleyin.....</translation>
    </message>
</context>
<context>
    <name>CDeviceManagement</name>
    <message>
        <source>CDeviceManagement</source>
        <translation>Cihaz Yönetimi</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Remote Config</source>
        <translation>Uzaktan Yapılandırma</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>Sistem Yapılandırması</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Çevre Birimleri</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Stream Config</source>
        <translation>Akış Ayarları</translation>
    </message>
    <message>
        <source>Preview Config</source>
        <translation>Önizleme Ayarları</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Ağ Ayarları</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Kayıt Ayarları</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Disk Browse</source>
        <translation>Disk Görünümü</translation>
    </message>
    <message>
        <source>GB28181</source>
        <translation>GB28181</translation>
    </message>
</context>
<context>
    <name>CSysBasicConfig</name>
    <message>
        <source>【Restart to take effect】</source>
        <translation>【Yeniden başlatınca geçerli olur】</translation>
    </message>
    <message>
        <source>【Replay takes effect】</source>
        <translation>【Yeniden oynatınca geçerli olur】</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Sistem Dili</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Video Çıkışı</translation>
    </message>
    <message>
        <source>OpenGL GPU Render</source>
        <translation>OpenGL GPU İşleme</translation>
    </message>
    <message>
        <source>Direct3D9 GPU Render</source>
        <translation>Direct3D9 GPU İşleme</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>Oynatma Modu</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Gecikmeli</translation>
    </message>
    <message>
        <source>A Little Delay</source>
        <translation>Az Gecikmeli</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Gerçek Zamanlı</translation>
    </message>
    <message>
        <source>Hwaccel Mode</source>
        <translation>Donanım Hızlandırma</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Dxva2 Hwaccel</source>
        <translation>Dxva2 Donanım Hızlandırma</translation>
    </message>
    <message>
        <source>MultiThread Decode</source>
        <translation>Çok İş Parçacıklı Çözme</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Patrol interval time(seconds)</source>
        <translation>Devriye aralığı(saniye)</translation>
    </message>
    <message>
        <source>NVR Fast Frame Type</source>
        <translation>NVR Hızlı Kare Türü</translation>
    </message>
    <message>
        <source>All Frame</source>
        <translation>Tüm Kareler</translation>
    </message>
    <message>
        <source>Only I Frame</source>
        <translation>Yalnız I-Kareler</translation>
    </message>
    <message>
        <source>Network segment adaptation</source>
        <translation>Ağ segmenti uyarlama</translation>
    </message>
    <message>
        <source>When you add a device after you start, the device IP is automatically modified</source>
        <translation>Başlattıktan sonra cihaz eklediğinizde cihazın IP adresi kendiliğinden değiştirilir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>%1: a whole number above 0</source>
        <translation>%1: 0&apos;dan büyük bir tam sayı</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Başarıyla kaydedildi</translation>
    </message>
</context>
<context>
    <name>CSysPathConfig</name>
    <message>
        <source>Manual Record Path</source>
        <translation>Manuel Kayıt Yolu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Screenshot Path</source>
        <translation>Ekran Görüntüsü Yolu</translation>
    </message>
    <message>
        <source>Playback Backup Path</source>
        <translation>Oynatma Yedekleme Yolu</translation>
    </message>
    <message>
        <source>【Restart to take effect】</source>
        <translation>【Yeniden başlatınca geçerli olur】</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The path address can not be empty</source>
        <translation>Yol boş olamaz</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Yol çok uzun</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Başarıyla kaydedildi</translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation>Kaydedilemedi</translation>
    </message>
</context>
<context>
    <name>CSysTimeConfig</name>
    <message>
        <source>Synchronization interval</source>
        <translation>Eşitleme aralığı</translation>
    </message>
    <message>
        <source>(2-86400)s</source>
        <translation>(2-86400)sn</translation>
    </message>
    <message>
        <source>Maximum time error permitted</source>
        <translation>İzin verilen en büyük saat farkı</translation>
    </message>
    <message>
        <source>(2-300)s</source>
        <translation>(2-300)sn</translation>
    </message>
    <message>
        <source>Synchronization system time</source>
        <translation>Sistem saatini eşitle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The sync interval input is incorrect. Please enter a correct value.</source>
        <translation>Eşitleme aralığı hatalı. Lütfen doğru bir değer girin.</translation>
    </message>
    <message>
        <source>The Maximum time error permitted input is incorrect. Please enter a correct value.</source>
        <translation>İzin verilen en büyük saat farkı hatalı. Lütfen doğru bir değer girin.</translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Başarıyla kaydedildi</translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>CSystemConfig</source>
        <translation>Sistem Ayarları</translation>
    </message>
    <message>
        <source>Basic setting</source>
        <translation>Temel ayarlar</translation>
    </message>
    <message>
        <source>Path setting</source>
        <translation>Yol ayarları</translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation>Saat ayarları</translation>
    </message>
</context>
<context>
    <name>ChannelAddress</name>
    <message>
        <source>IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>IP ve alt ağ maskesi uyumsuz, eski ayarlar kullanılıyor!</translation>
    </message>
    <message>
        <source>IP address is invalid</source>
        <translation>IP adresi geçersiz</translation>
    </message>
</context>
<context>
    <name>ChannelEditDevDlg</name>
    <message>
        <source>Login Setting</source>
        <translation>Giriş Ayarı</translation>
    </message>
    <message>
        <source>-Login Set</source>
        <translation>-Giriş Ayarı</translation>
    </message>
    <message>
        <source>ChannelEditDevDlg</source>
        <translation>Oturum Ayarları</translation>
    </message>
</context>
<context>
    <name>ChannelLoginForm</name>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>main stream port</source>
        <translation>ana akış portu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>device Address</source>
        <translation>cihaz adresi</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>set IP address or domain name</source>
        <translation>IP adresi veya alan adı girin</translation>
    </message>
    <message>
        <source>set IP address</source>
        <translation>IP adresi girin</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP adresi boş olamaz</translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation>Kullanıcı adı boş olamaz</translation>
    </message>
    <message>
        <source>The password cannot be empty</source>
        <translation>Şifre boş olamaz</translation>
    </message>
    <message>
        <source>The port cannot be empty</source>
        <translation>Port boş olamaz</translation>
    </message>
    <message>
        <source>The main stream path cannot be empty</source>
        <translation>Ana akış yolu boş olamaz</translation>
    </message>
    <message>
        <source>The sub stream config of rtsp should be all empty or all not empty</source>
        <translation>RTSP alt akış ayarlarının hepsi boş ya da hepsi dolu olmalıdır</translation>
    </message>
    <message>
        <source>IP address is not legal</source>
        <translation>IP adresi geçerli değil</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>main stream path</source>
        <translation>ana akış yolu</translation>
    </message>
    <message>
        <source>sub stream port</source>
        <translation>alt akış portu</translation>
    </message>
    <message>
        <source>sub stream path</source>
        <translation>alt akış yolu</translation>
    </message>
</context>
<context>
    <name>ChannelModifyAllIPDlg</name>
    <message>
        <source>Batch Modify IP</source>
        <translation>Toplu IP Değiştir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>The IP address can not be null</source>
        <translation>IP adresi boş olamaz</translation>
    </message>
    <message>
        <source>The Subnet mask can not be null</source>
        <translation>Alt ağ maskesi boş olamaz</translation>
    </message>
    <message>
        <source>The Gateway can not be null</source>
        <translation>Ağ geçidi boş olamaz</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP adresi ağ geçidiyle aynı</translation>
    </message>
    <message>
        <source>The IP address is occupied</source>
        <translation>IP adresi kullanımda</translation>
    </message>
    <message>
        <source>ChannelModifyAllIPDlg</source>
        <translation>Toplu IP Değiştir</translation>
    </message>
</context>
<context>
    <name>ChannelModifyIPDlg</name>
    <message>
        <source>Modify IPAddress</source>
        <translation>IP Adresini Değiştir</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Modify IP-</source>
        <translation>IP Değiştir-</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP adresi boş olamaz</translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation>Alt ağ maskesi boş olamaz</translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation>Ağ geçidi boş olamaz</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP adresi ağ geçidiyle aynı</translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation>Kullanıcı adı boş olamaz</translation>
    </message>
    <message>
        <source>The password cannot be empty</source>
        <translation>Şifre boş olamaz</translation>
    </message>
    <message>
        <source>Modify the IP failure, please re-enter IP!</source>
        <translation>IP değiştirilemedi, lütfen IP&apos;yi yeniden girin!</translation>
    </message>
    <message>
        <source>The IP address is occupied</source>
        <translation>IP adresi kullanımda</translation>
    </message>
    <message>
        <source>ChannelModifyIPDlg</source>
        <translation>IP Değiştir</translation>
    </message>
</context>
<context>
    <name>DelPresetDlg</name>
    <message>
        <source>Delete Preset Point</source>
        <translation>Ön Ayar Noktasını Sil</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>DelPresetDlg</source>
        <translation>Ön Ayar Noktasını Sil</translation>
    </message>
</context>
<context>
    <name>DeviceManageWidget</name>
    <message>
        <source>connection succeed</source>
        <translation>Bağlantı başarılı</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>user or password error</source>
        <translation>Kullanıcı adı veya şifre hatalı</translation>
    </message>
    <message>
        <source>DeviceManageWidget</source>
        <translation>Cihaz Yönetimi</translation>
    </message>
    <message>
        <source>Searched device</source>
        <translation>Bulunan cihazlar</translation>
    </message>
    <message>
        <source>Start SearchDev</source>
        <translation>Aramayı Başlat</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Cihaz Ekle</translation>
    </message>
    <message>
        <source>One-Click Add</source>
        <translation>Tek Tıkla Ekle</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>IP Değiştir</translation>
    </message>
    <message>
        <source>Close DCHP</source>
        <translation>DHCP&apos;yi Kapat</translation>
    </message>
    <message>
        <source>Open Full Netcom</source>
        <translation>Tüm Operatör Modunu Aç</translation>
    </message>
    <message>
        <source>Close Full Netcom</source>
        <translation>Tüm Operatör Modunu Kapat</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>Fabrika Ayarlarına Dön</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>Toplu Değiştir</translation>
    </message>
    <message>
        <source>Added device</source>
        <translation>Eklenen cihazlar</translation>
    </message>
    <message>
        <source>Manual Device</source>
        <translation>Manuel Cihaz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Batch Upgrades</source>
        <translation>Toplu Yükseltme</translation>
    </message>
    <message>
        <source>Upload Configuration</source>
        <translation>Yapılandırma Yükle</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Cihaz Türü</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>Cihaz SN</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>Bulut Kimliği</translation>
    </message>
    <message>
        <source>Full Netcom</source>
        <translation>Tüm Operatör Modu</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanal Adı</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>Dosya Sistemi Sürümü</translation>
    </message>
    <message>
        <source>Device Names</source>
        <translation>Cihaz Adları</translation>
    </message>
    <message>
        <source>Connect State</source>
        <translation>Bağlantı Durumu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Stop SearchDev</source>
        <translation>Aramayı Durdur</translation>
    </message>
    <message>
        <source>Add device success</source>
        <translation>Cihaz başarıyla eklendi</translation>
    </message>
    <message>
        <source>The maximum number of device management has been reached</source>
        <translation>Yönetilebilecek en fazla cihaz sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>There are different network segment, modify these device&apos;s IP?</source>
        <translation>Farklı ağ segmentinde cihazlar var, bu cihazların IP adresleri değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The device has been added</source>
        <translation>Bu cihaz zaten eklenmiş</translation>
    </message>
    <message>
        <source>Only %1 devices can be added, the maximum device allows %2 devices</source>
        <translation>Yalnızca %1 cihaz eklenebilir, en fazla %2 cihaza izin verilir</translation>
    </message>
    <message>
        <source>%1 devices could not be given a free address and were not added</source>
        <translation>%1 cihaza boş bir adres verilemedi, bunlar eklenmedi</translation>
    </message>
    <message>
        <source>Add device failure</source>
        <translation>Cihaz eklenemedi</translation>
    </message>
    <message>
        <source>%1 of %2 devices could not be stored</source>
        <translation>%2 cihazdan %1 tanesi kaydedilemedi</translation>
    </message>
    <message>
        <source>Delete %1 device(s) from the list?</source>
        <translation>%1 cihaz listeden silinsin mi?</translation>
    </message>
    <message>
        <source>Delete device failure</source>
        <translation>Cihaz silinemedi</translation>
    </message>
    <message>
        <source>Please select the device for this operation</source>
        <translation>Lütfen bu işlem için cihaz seçin</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>%1 devices did not accept their new address</source>
        <translation>%1 cihaz yeni adresini kabul etmedi</translation>
    </message>
    <message>
        <source>Insufficient available IP addresses, some devices have not been modified!</source>
        <translation>Yeterli boş IP adresi yok, bazı cihazlar değiştirilmedi!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Restore the factory settings of %1 device(s)? Their settings will be lost.</source>
        <translation>%1 cihazın fabrika ayarları geri yüklensin mi? Ayarları kaybolacak.</translation>
    </message>
    <message>
        <source>Restore success</source>
        <translation>Geri yükleme başarılı</translation>
    </message>
    <message>
        <source>%1 of %2 devices refused the factory restore</source>
        <translation>%2 cihazdan %1 tanesi fabrika ayarlarına dönmeyi reddetti</translation>
    </message>
    <message>
        <source>Not Support</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>%1 answered with the address &quot;%2&quot;, which is no IPv4 address: not added</source>
        <translation>%1 &quot;%2&quot; adresiyle yanıt verdi; bu bir IPv4 adresi değil: eklenmedi</translation>
    </message>
    <message>
        <source>%1 keeps its address %2 in the list: %3</source>
        <translation>%1 listede %2 adresini koruyor: %3</translation>
    </message>
    <message>
        <source>Connection failed: LAN devices are off</source>
        <translation>Bağlantı başarısız: yerel ağ cihazları kapalı</translation>
    </message>
    <message>
        <source>Devices outside 127.0.0.0/8 are reached only with AllowLanDevices=true in section Settings of pavolen.ini</source>
        <translation>127.0.0.0/8 dışındaki cihazlara yalnızca pavolen.ini dosyasının Settings bölümünde AllowLanDevices=true olduğunda ulaşılır</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Connection failed: %1 answers at this address</source>
        <translation>Bağlantı başarısız: bu adreste %1 yanıt veriyor</translation>
    </message>
    <message>
        <source>The device at %1 reports the serial number of %2: it is not taken as this device. The client logs in again now and then, until this device answers there again.</source>
        <translation>%1 adresindeki cihaz %2 cihazının seri numarasını bildiriyor: bu cihaz olarak kabul edilmez. İstemci, bu cihaz o adreste yeniden yanıt verene kadar ara sıra yeniden giriş yapar.</translation>
    </message>
</context>
<context>
    <name>EditChannelNameDlg</name>
    <message>
        <source>Modify the channel name</source>
        <translation>Kanal adını değiştir</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP Kanalı</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanal Adı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The device is not online</source>
        <translation>Cihaz çevrimiçi değil</translation>
    </message>
    <message>
        <source>Onvif protocol access devices do not support channel setting functions</source>
        <translation>ONVIF protokolüyle bağlanan cihazlar kanal ayarı işlevlerini desteklemez</translation>
    </message>
    <message>
        <source>Rtsp protocol access devices do not support channel setting functions</source>
        <translation>RTSP protokolüyle bağlanan cihazlar kanal ayarı işlevlerini desteklemez</translation>
    </message>
    <message>
        <source>Channel Name-Channel options</source>
        <translation>Kanal Adı-Kanal seçenekleri</translation>
    </message>
    <message>
        <source>Maximum support input Two hundred and fifty-five bytes,
one chinese character is two bytes.</source>
        <translation>En fazla iki yüz elli beş bayt girilebilir,
bir Çince karakter iki bayttır.</translation>
    </message>
    <message>
        <source>EditChannelNameDlg</source>
        <translation>Kanal Adını Değiştir</translation>
    </message>
</context>
<context>
    <name>EditClientDevDlg</name>
    <message>
        <source>Edit Device</source>
        <translation>Cihazı Düzenle</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>Video Portu</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>The Device information is incomplete, please confirm</source>
        <translation>Cihaz bilgileri eksik, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>Giriş geçerli değil</translation>
    </message>
    <message>
        <source>The device has exist, please comfirm!</source>
        <translation>Cihaz zaten var, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>A text is too long (the name holds at most %1 bytes)</source>
        <translation>Bir metin çok uzun (ad en fazla %1 bayt olabilir)</translation>
    </message>
    <message>
        <source>The device could not be saved</source>
        <translation>Cihaz kaydedilemedi</translation>
    </message>
</context>
<context>
    <name>EditTimeSlotWidget</name>
    <message>
        <source>Time Slot</source>
        <translation>Zaman Aralığı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Close time slot</source>
        <translation>Zaman aralığını kapat</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Time input error: Start time is later than end time, please re-enter!</source>
        <translation>Saat giriş hatası: başlangıç saati bitiş saatinden sonra, lütfen yeniden girin!</translation>
    </message>
    <message>
        <source>Each time period cannot be crossed or included!</source>
        <translation>Zaman aralıkları kesişemez veya birbirini içeremez!</translation>
    </message>
</context>
<context>
    <name>FormPage</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>GB28181EditVideoChnDlg</name>
    <message>
        <source>Video channel SIP ID</source>
        <translation>Video kanalı SIP kimliği</translation>
    </message>
    <message>
        <source>-Channel</source>
        <translation>-Kanal</translation>
    </message>
    <message>
        <source>Please enter a valid:Video channel SIP ID</source>
        <translation>Lütfen geçerli bir değer girin:Video kanalı SIP kimliği</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>GB28181EditVideoChnDlg</source>
        <translation>Video Kanalı SIP ID</translation>
    </message>
</context>
<context>
    <name>GB28181EditVideoInputDlg</name>
    <message>
        <source>Alarm Input SIP ID</source>
        <translation>Alarm Girişi SIP Kimliği</translation>
    </message>
    <message>
        <source>-Input</source>
        <translation>-Giriş</translation>
    </message>
    <message>
        <source>Please enter a valid:Alarm input SIP ID</source>
        <translation>Lütfen geçerli bir değer girin:Alarm girişi SIP kimliği</translation>
    </message>
    <message>
        <source>GB28181EditVideoInputDlg</source>
        <translation>Alarm Girişi SIP ID</translation>
    </message>
</context>
<context>
    <name>HRX_Wait_Widge</name>
    <message>
        <source>Get System Config Information...</source>
        <translation>Sistem yapılandırma bilgileri alınıyor...</translation>
    </message>
</context>
<context>
    <name>HW_Audio_Board_Input_Widget</name>
    <message>
        <source>Passive infrared light board</source>
        <translation>Pasif kızılötesi ışık kartı</translation>
    </message>
    <message>
        <source>DQS Warm Light Board</source>
        <translation>DQS sıcak ışık kartı</translation>
    </message>
    <message>
        <source>DQS white light board</source>
        <translation>DQS beyaz ışık kartı</translation>
    </message>
    <message>
        <source>DQS Infrared Light Board</source>
        <translation>DQS kızılötesi ışık kartı</translation>
    </message>
    <message>
        <source>DQS infrared warm light board</source>
        <translation>DQS kızılötesi sıcak ışık kartı</translation>
    </message>
    <message>
        <source>DQS infrared white light board</source>
        <translation>DQS kızılötesi beyaz ışık kartı</translation>
    </message>
    <message>
        <source>No light board</source>
        <translation>Işık kartı yok</translation>
    </message>
    <message>
        <source>Normal infraredlight and pwm whitelight</source>
        <translation>Normal kızılötesi ve PWM beyaz ışık</translation>
    </message>
    <message>
        <source>Normal infraredlight</source>
        <translation>Normal kızılötesi ışık</translation>
    </message>
    <message>
        <source>PWM white light board</source>
        <translation>PWM beyaz ışık kartı</translation>
    </message>
    <message>
        <source>PWM Infrared Light Board</source>
        <translation>PWM kızılötesi ışık kartı</translation>
    </message>
    <message>
        <source>PWM infrared and white light board</source>
        <translation>PWM kızılötesi ve beyaz ışık kartı</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Line-In</source>
        <translation>Hat Girişi</translation>
    </message>
    <message>
        <source>Dual Mic</source>
        <translation>Çift Mikrofon</translation>
    </message>
    <message>
        <source>Low level</source>
        <translation>Düşük seviye</translation>
    </message>
    <message>
        <source>High level</source>
        <translation>Yüksek seviye</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Audio Board Input</source>
        <translation>Ses Kartı Girişi</translation>
    </message>
    <message>
        <source>Light board type</source>
        <translation>Işık kartı türü</translation>
    </message>
    <message>
        <source>Audio input type</source>
        <translation>Ses girişi türü</translation>
    </message>
    <message>
        <source>Light board opening control</source>
        <translation>Işık kartı açma denetimi</translation>
    </message>
    <message>
        <source>Light board brightness</source>
        <translation>Işık kartı parlaklığı</translation>
    </message>
</context>
<context>
    <name>InputPasswordDlg</name>
    <message>
        <source>InputPasswordDlg</source>
        <translation>Şifre Girin</translation>
    </message>
    <message>
        <source>Please input user name:</source>
        <translation>Lütfen kullanıcı adını girin:</translation>
    </message>
    <message>
        <source>Please input user password:</source>
        <translation>Lütfen kullanıcı şifresini girin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The added user information is incomplete, please confirm</source>
        <translation>Eklenen kullanıcı bilgileri eksik, lütfen kontrol edin</translation>
    </message>
</context>
<context>
    <name>LocalVideoReplayWnd</name>
    <message>
        <source>Current Device:</source>
        <translation>Geçerli Cihaz:</translation>
    </message>
    <message>
        <source>Local video</source>
        <translation>Yerel video</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Timed video</source>
        <translation>Zamanlanmış video</translation>
    </message>
    <message>
        <source>IO alarm</source>
        <translation>IO alarmı</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Hareket Algılama</translation>
    </message>
    <message>
        <source>Audio and video</source>
        <translation>Ses ve video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Ana akış</translation>
    </message>
    <message>
        <source>Sub-stream</source>
        <translation>Alt akış</translation>
    </message>
    <message>
        <source>Inquire</source>
        <translation>Sorgula</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Kare atla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Görüntü yakala</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation>Artan sıralama</translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation>Azalan sıralama</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>Dosya dizini oluşturulamadı</translation>
    </message>
    <message>
        <source>Local video playback failed</source>
        <translation>Yerel video oynatılamadı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation>Lütfen işlem yapılacak cihazı seçin</translation>
    </message>
</context>
<context>
    <name>LockScreenWidget</name>
    <message>
        <source>LockScreenWidget</source>
        <translation>Ekran Kilidi</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Lütfen şifreyi girin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The password error</source>
        <translation>Şifre hatalı</translation>
    </message>
    <message numerus="yes">
        <source>Wrong password. Try again in %n second(s).</source>
        <translation>
            <numerusform>Şifre hatalı. %n saniye sonra yeniden deneyin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>Please enter the cloud platform registration account</source>
        <translation>Lütfen bulut platformu kayıt hesabını girin</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Lütfen şifrenizi girin</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Otomatik Giriş</translation>
    </message>
    <message>
        <source>Remember password </source>
        <translation>Şifreyi hatırla </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Local user login</source>
        <translation>Yerel kullanıcı girişi</translation>
    </message>
    <message>
        <source>Platform user login</source>
        <translation>Platform kullanıcı girişi</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>Yardımı Görüntüle</translation>
    </message>
    <message>
        <source>Factory mode</source>
        <translation>Fabrika modu</translation>
    </message>
    <message>
        <source>Cloud UserName</source>
        <translation>Bulut Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Cloud Password</source>
        <translation>Bulut Şifresi</translation>
    </message>
    <message>
        <source>The user does not exist</source>
        <translation>Kullanıcı mevcut değil</translation>
    </message>
    <message>
        <source>The password error</source>
        <translation>Şifre hatalı</translation>
    </message>
    <message>
        <source>Login failed and the password was incorrect</source>
        <translation>Giriş başarısız, şifre hatalı</translation>
    </message>
    <message>
        <source>Logining...</source>
        <translation>Giriş yapılıyor...</translation>
    </message>
</context>
<context>
    <name>MD_AudioCode_Widget</name>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>G.711</source>
        <translation>G.711</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Audio Encode</source>
        <translation>Ses Kodlama</translation>
    </message>
    <message>
        <source>Enable Encode</source>
        <translation>Kodlamayı Etkinleştir</translation>
    </message>
    <message>
        <source>Encode Type</source>
        <translation>Kodlama Türü</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme Hızı</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit Hızı</translation>
    </message>
</context>
<context>
    <name>MD_AudioCollect_Widget</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Audio Capture</source>
        <translation>Ses Yakalama</translation>
    </message>
    <message>
        <source>Capture Volume(1-100)</source>
        <translation>Yakalama Ses Düzeyi(1-100)</translation>
    </message>
    <message>
        <source>Play Volume(1-100)</source>
        <translation>Çalma Ses Düzeyi(1-100)</translation>
    </message>
    <message>
        <source>The volume value must be between 1-100 integers</source>
        <translation>Ses düzeyi 1-100 arasında bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>MD_FillLight_Widget</name>
    <message>
        <source>Intelligent dougle light</source>
        <translation>Akıllı çift ışık</translation>
    </message>
    <message>
        <source>infrared mode</source>
        <translation>Kızılötesi modu</translation>
    </message>
    <message>
        <source>White light mode</source>
        <translation>Beyaz ışık modu</translation>
    </message>
    <message>
        <source>FillLight Set</source>
        <translation>Dolgu Işığı Ayarı</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>LightType</source>
        <translation>Işık türü</translation>
    </message>
    <message>
        <source>LightControl</source>
        <translation>Işık denetimi</translation>
    </message>
    <message>
        <source>LightBrightness</source>
        <translation>Işık parlaklığı</translation>
    </message>
    <message>
        <source>Default parameter</source>
        <translation>Varsayılan parametreler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>LightSwitch</source>
        <translation>Işık anahtarı</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zamanlı</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Light Switch</source>
        <translation>Işık Anahtarı</translation>
    </message>
    <message>
        <source>Light-on sensitivity</source>
        <translation>Işık açma hassasiyeti</translation>
    </message>
    <message>
        <source>Light-off sensitivity</source>
        <translation>Işık kapatma hassasiyeti</translation>
    </message>
    <message>
        <source>Turn on time</source>
        <translation>Açılma saati</translation>
    </message>
    <message>
        <source>Turn off time</source>
        <translation>Kapanma saati</translation>
    </message>
</context>
<context>
    <name>MD_MediaStatus_Widget</name>
    <message>
        <source>Media Info</source>
        <translation>Medya Bilgisi</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Ana Akış</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Alt Akış</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Encode Format</source>
        <translation>Kodlama Biçimi</translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation>Bit Hızı Denetimi</translation>
    </message>
    <message>
        <source>I Fram Interval</source>
        <translation>I-Kare Aralığı</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit Hızı</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
</context>
<context>
    <name>MD_PicCapture_Widget</name>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Ana Akış</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Alt Akış</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Picture Capture</source>
        <translation>Resim Yakalama</translation>
    </message>
    <message>
        <source>Snap Capture</source>
        <translation>Anlık Görüntü Yakalama</translation>
    </message>
    <message>
        <source>Picture Source</source>
        <translation>Resim Kaynağı</translation>
    </message>
    <message>
        <source>Picture Quality(20-100)</source>
        <translation>Resim Kalitesi(20-100)</translation>
    </message>
    <message>
        <source>Capture Speed(1-2)</source>
        <translation>Yakalama Hızı(1-2)</translation>
    </message>
    <message>
        <source>P/S</source>
        <translation>R/sn</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The value of the image quality must be between the integers of the [20-100]</source>
        <translation>Görüntü kalitesi [20-100] arasında bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>The value of the snap speed must be between the integers of [1-2]</source>
        <translation>Anlık görüntü hızı [1-2] arasında bir tam sayı olmalıdır</translation>
    </message>
</context>
<context>
    <name>MD_PrivacyHide_Widget</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Left-click and drag to draw the occlusion area, (up to 4 areas) 
Left-click the selected area to cancel the area and reselect</source>
        <translation>Maske alanını çizmek için sol tıklayıp sürükleyin (en fazla 4 alan) 
Seçili alanı iptal edip yeniden seçmek için alana sol tıklayın</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The preview is not open: the masks were not saved</source>
        <translation>Önizleme açık değil: maskeler kaydedilmedi</translation>
    </message>
    <message>
        <source>No area is drawn: the masks were not saved (Clear removes them all)</source>
        <translation>Çizilmiş alan yok: maskeler kaydedilmedi (Temizle hepsini kaldırır)</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
</context>
<context>
    <name>MD_TimeTitle_Widget</name>
    <message>
        <source>Left Top corner</source>
        <translation>Sol üst köşe</translation>
    </message>
    <message>
        <source>Right Top corner</source>
        <translation>Sağ üst köşe</translation>
    </message>
    <message>
        <source>Left Bottom corner</source>
        <translation>Sol alt köşe</translation>
    </message>
    <message>
        <source>Right Buttom corner</source>
        <translation>Sağ alt köşe</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit Hızı</translation>
    </message>
    <message>
        <source>Resolution and Bitrate</source>
        <translation>Çözünürlük ve bit hızı</translation>
    </message>
    <message>
        <source>Show Week</source>
        <translation>Haftanın gününü göster</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Time and Title</source>
        <translation>Saat ve Başlık</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Overlap Information</source>
        <translation>Bindirme Bilgisi</translation>
    </message>
    <message>
        <source>Time Pos</source>
        <translation>Saat Konumu</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Saat Biçimi</translation>
    </message>
    <message>
        <source>Title Pos</source>
        <translation>Başlık Konumu</translation>
    </message>
    <message>
        <source>Title Message(^split multi-line)</source>
        <translation>Başlık Metni(^ ile satırlara böl)</translation>
    </message>
    <message>
        <source>The time and the title is a must</source>
        <translation>Saat ve başlık zorunludur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>MD_VideoCode_Widget</name>
    <message>
        <source>Video Encode</source>
        <translation>Video Kodlama</translation>
    </message>
    <message>
        <source>Video Encode Advanced Parameter Setup</source>
        <translation>Video Kodlama Gelişmiş Parametre Ayarı</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Ana Akış</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Alt Akış</translation>
    </message>
    <message>
        <source>Encode Format</source>
        <translation>Kodlama Biçimi</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation>Bit Hızı Denetimi</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I-Kare Aralığı</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit Hızı</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
    <message>
        <source>(1-200)</source>
        <translation>(1-200)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enabled by time</source>
        <translation>Zamana göre etkin</translation>
    </message>
    <message>
        <source>WDR Setting</source>
        <translation>WDR Ayarı</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç Saati</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Saati</translation>
    </message>
    <message>
        <source>Private data</source>
        <translation>Özel veri</translation>
    </message>
    <message>
        <source>Main stream bitrate between [%1-%2]</source>
        <translation>Ana akış bit hızı [%1-%2] arasında olmalıdır</translation>
    </message>
    <message>
        <source>Sub stream bitrate between [%1-%2]</source>
        <translation>Alt akış bit hızı [%1-%2] arasında olmalıdır</translation>
    </message>
    <message>
        <source>I frame interval between 1-200</source>
        <translation>I-kare aralığı 1-200 arasında olmalıdır</translation>
    </message>
    <message>
        <source>Sub stream framerate can not greater than main stream framerate</source>
        <translation>Alt akış kare hızı ana akış kare hızından büyük olamaz</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>MD_VideoCollect_Widget</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Day Model</source>
        <translation>Gündüz Modu</translation>
    </message>
    <message>
        <source>Night Model</source>
        <translation>Gece Modu</translation>
    </message>
    <message>
        <source>IRCUT Mode</source>
        <translation>IRCUT Modu</translation>
    </message>
    <message>
        <source>Color to black</source>
        <translation>Renkliden siyah-beyaza</translation>
    </message>
    <message>
        <source>Black to color</source>
        <translation>Siyah-beyazdan renkliye</translation>
    </message>
    <message>
        <source>IRcut Delay(0-15)</source>
        <translation>IRcut Gecikmesi(0-15)</translation>
    </message>
    <message>
        <source>IRcut Delay(1-15)</source>
        <translation>IRcut Gecikmesi(1-15)</translation>
    </message>
    <message>
        <source>Start time of Night</source>
        <translation>Gece başlangıç saati</translation>
    </message>
    <message>
        <source>End time of Night</source>
        <translation>Gece bitiş saati</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>Brightness(0-255)</source>
        <translation>Parlaklık(0-255)</translation>
    </message>
    <message>
        <source>Contrast(0-255)</source>
        <translation>Kontrast(0-255)</translation>
    </message>
    <message>
        <source>Saturation(0-255)</source>
        <translation>Doygunluk(0-255)</translation>
    </message>
    <message>
        <source>Sharpness(0-255)</source>
        <translation>Keskinlik(0-255)</translation>
    </message>
    <message>
        <source>Backlight(0-255)</source>
        <translation>Arka Işık(0-255)</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Video Biçimi</translation>
    </message>
    <message>
        <source>Night and day</source>
        <translation>Gece ve gündüz</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Beyaz dengesi</translation>
    </message>
    <message>
        <source>Automatic exposure white balance</source>
        <translation>Otomatik pozlama beyaz dengesi</translation>
    </message>
    <message>
        <source>Image acquisition mode</source>
        <translation>Görüntü alma modu</translation>
    </message>
    <message>
        <source>Horizon Flip</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message>
        <source>Corridor Mode</source>
        <translation>Koridor Modu</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Video production</source>
        <translation>Video üretimi</translation>
    </message>
    <message>
        <source>CB Saturation(0-255)</source>
        <translation>CB Doygunluğu(0-255)</translation>
    </message>
    <message>
        <source>CR Saturation(0-255)</source>
        <translation>CR Doygunluğu(0-255)</translation>
    </message>
    <message>
        <source>Horizon migration(0-16)</source>
        <translation>Yatay kaydırma(0-16)</translation>
    </message>
    <message>
        <source>Vertical migration(0-8)</source>
        <translation>Dikey kaydırma(0-8)</translation>
    </message>
    <message>
        <source>Longest exposure time</source>
        <translation>En uzun pozlama süresi</translation>
    </message>
    <message>
        <source>51</source>
        <translation>51</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>AE Step</source>
        <translation>AE Adımı</translation>
    </message>
    <message>
        <source>AE Tolerance</source>
        <translation>AE Toleransı</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Pozlama modu</translation>
    </message>
    <message>
        <source>Electronic shutter</source>
        <translation>Elektronik deklanşör</translation>
    </message>
    <message>
        <source>Daytime gain intensity</source>
        <translation>Gündüz kazanç yoğunluğu</translation>
    </message>
    <message>
        <source>Night gain intensity</source>
        <translation>Gece kazanç yoğunluğu</translation>
    </message>
    <message>
        <source>AWB Mode</source>
        <translation>AWB Modu</translation>
    </message>
    <message>
        <source>AWB Red Gain</source>
        <translation>AWB Kırmızı Kazanç</translation>
    </message>
    <message>
        <source>AWB Blue Gain</source>
        <translation>AWB Mavi Kazanç</translation>
    </message>
    <message>
        <source>WDR Mode</source>
        <translation>WDR Modu</translation>
    </message>
    <message>
        <source>Strenth Target</source>
        <translation>Güç Hedefi</translation>
    </message>
    <message>
        <source>DRC Start Time</source>
        <translation>DRC Başlangıç Saati</translation>
    </message>
    <message>
        <source>DRC End Time</source>
        <translation>DRC Bitiş Saati</translation>
    </message>
    <message>
        <source>IDC Enable</source>
        <translation>IDC Etkin</translation>
    </message>
    <message>
        <source>IDC CenterX</source>
        <translation>IDC Merkez X</translation>
    </message>
    <message>
        <source>IDC CenterY</source>
        <translation>IDC Merkez Y</translation>
    </message>
    <message>
        <source>IDC Ratio</source>
        <translation>IDC Oranı</translation>
    </message>
    <message>
        <source>Super black light</source>
        <translation>Süper siyah ışık</translation>
    </message>
    <message>
        <source>Star light</source>
        <translation>Yıldız ışığı</translation>
    </message>
    <message>
        <source>Through Fog Mode</source>
        <translation>Sis Geçirme Modu</translation>
    </message>
    <message>
        <source>Advaced config</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Video Yakalama</translation>
    </message>
    <message>
        <source>IRCut Setting</source>
        <translation>IRCut Ayarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
</context>
<context>
    <name>MainChannelManageWidget</name>
    <message>
        <source>Video Management</source>
        <translation>Video Yönetimi</translation>
    </message>
    <message>
        <source>Searched device</source>
        <translation>Bulunan cihazlar</translation>
    </message>
    <message>
        <source>Added device</source>
        <translation>Eklenen cihazlar</translation>
    </message>
    <message>
        <source>Search Dev</source>
        <translation>Cihaz Ara</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>IP Değiştir</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>Toplu Değiştir</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Cihaz Ekle</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Tümünü Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>NVR Network Set</source>
        <translation>NVR Ağ Ayarı</translation>
    </message>
    <message>
        <source>Modify the Channel</source>
        <translation>Kanalı Değiştir</translation>
    </message>
    <message>
        <source>CH.</source>
        <translation>Kn.</translation>
    </message>
    <message>
        <source>device Address</source>
        <translation>cihaz adresi</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Channel Names</source>
        <translation>Kanal Adları</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please select a channel first</source>
        <translation>Lütfen önce bir kanal seçin</translation>
    </message>
    <message>
        <source>This channel has no device to edit</source>
        <translation>Bu kanalda düzenlenecek cihaz yok</translation>
    </message>
    <message>
        <source>Every channel of the NVR is in use: delete a channel first</source>
        <translation>NVR&apos;nin tüm kanalları kullanımda: önce bir kanal silin</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>Dosya Sistemi Sürümü</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>connection succeed</source>
        <translation>Bağlantı başarılı</translation>
    </message>
    <message>
        <source>Connection failed: username or password is error</source>
        <translation>Bağlantı başarısız: kullanıcı adı veya şifre hatalı</translation>
    </message>
    <message>
        <source>Connection failure: network limit</source>
        <translation>Bağlantı başarısız: ağ sınırı</translation>
    </message>
    <message>
        <source>Connection failed: communication error</source>
        <translation>Bağlantı başarısız: iletişim hatası</translation>
    </message>
    <message>
        <source>Connection failed: other errors</source>
        <translation>Bağlantı başarısız: diğer hatalar</translation>
    </message>
    <message>
        <source>Has been disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Get configuration failed</source>
        <translation>Yapılandırma alınamadı</translation>
    </message>
    <message>
        <source>Disconnected from the network</source>
        <translation>Ağ bağlantısı kesildi</translation>
    </message>
    <message>
        <source>IP conflict</source>
        <translation>IP çakışması</translation>
    </message>
    <message>
        <source>lack of resources</source>
        <translation>Kaynak yetersiz</translation>
    </message>
    <message>
        <source>Bit stream exception</source>
        <translation>Bit akışı hatası</translation>
    </message>
    <message>
        <source>main stream disconnect</source>
        <translation>Ana akış kesildi</translation>
    </message>
    <message>
        <source>sub stream disconnect</source>
        <translation>Alt akış kesildi</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>MainChannelManageWidget</source>
        <translation>Video Yönetimi</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Form</source>
        <translation>Ana Görünüm</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The current graphics card performance may be too low, hardware acceleration has been disabled</source>
        <translation>Ekran kartının performansı çok düşük olabilir, donanım hızlandırma devre dışı bırakıldı</translation>
    </message>
</context>
<context>
    <name>MainViewConsoleForm</name>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Tümünü Durdur</translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation>Devriyeyi Başlat</translation>
    </message>
    <message>
        <source>Start Elect Zoom</source>
        <translation>Elektronik Yakınlaştırmayı Başlat</translation>
    </message>
    <message>
        <source>Custom display</source>
        <translation>Özel görünüm</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Konsol</translation>
    </message>
    <message>
        <source>Patroling...</source>
        <translation>Devriye yapılıyor...</translation>
    </message>
    <message>
        <source>预置点：</source>
        <translation>Ön ayar:</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Çağır</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Devriyeyi Durdur</translation>
    </message>
    <message>
        <source>Stop Elect Zoom</source>
        <translation>Elektronik Yakınlaştırmayı Durdur</translation>
    </message>
    <message>
        <source>Paved display</source>
        <translation>Döşeli görünüm</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Boot Automatic</source>
        <translation>Açılışta Başlat</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Ekranı kilitle</translation>
    </message>
    <message>
        <source>Change user</source>
        <translation>Kullanıcı değiştir</translation>
    </message>
    <message>
        <source>modify password</source>
        <translation>Şifre değiştir</translation>
    </message>
    <message>
        <source>Clipvan</source>
        <translation>Clipvan</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Currently downloading, do you want to end the download and jump to the interface?</source>
        <translation>Şu anda indirme yapılıyor, indirmeyi sonlandırıp bu arayüze geçmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The video export tool Clipvan is not installed beside the client (%1)</source>
        <translation>Video dışa aktarma aracı Clipvan istemcinin yanında kurulu değil (%1)</translation>
    </message>
    <message>
        <source>Aging time reset succeed</source>
        <translation>Yaşlandırma süresi sıfırlandı</translation>
    </message>
    <message>
        <source>Aging time reset failed</source>
        <translation>Yaşlandırma süresi sıfırlanamadı</translation>
    </message>
    <message>
        <source>%1 devices in the group already exist in other policies. 
If you continue to enable all videos, conflicting devices in other policies will be removed</source>
        <translation>Gruptaki %1 cihaz zaten başka stratejilerde var. 
Tüm video kayıtlarını açmaya devam ederseniz çakışan cihazlar diğer stratejilerden kaldırılacak</translation>
    </message>
    <message>
        <source>The device in the policy has reached the upper limit(%1)</source>
        <translation>Stratejideki cihaz sayısı üst sınıra ulaştı(%1)</translation>
    </message>
    <message>
        <source>The device list could not be saved: %1</source>
        <translation>Cihaz listesi kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>There are different network segment, modify these device&apos;s IP?</source>
        <translation>Farklı ağ segmentinde cihazlar var, bu cihazların IP adresleri değiştirilsin mi?</translation>
    </message>
    <message>
        <source>modify different network segment devices</source>
        <translation>farklı ağ segmentindeki cihazları değiştir</translation>
    </message>
    <message>
        <source>modify conflict ip devices</source>
        <translation>IP&apos;si çakışan cihazları değiştir</translation>
    </message>
    <message>
        <source>FactoryMode
%1</source>
        <translation>Fabrika Modu
%1</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Ana Görünüm</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Cihaz Yönetimi</translation>
    </message>
    <message>
        <source>Local Video Playback</source>
        <translation>Yerel Video Oynatma</translation>
    </message>
    <message>
        <source>Device Video Playback</source>
        <translation>Cihaz Video Oynatma</translation>
    </message>
    <message>
        <source>Record Schedule</source>
        <translation>Kayıt Planı</translation>
    </message>
    <message>
        <source>Sys.Setting</source>
        <translation>Sistem Ayarları</translation>
    </message>
    <message>
        <source>%1 answered with the address &quot;%2&quot;, which is no IPv4 address: not added</source>
        <translation>%1 &quot;%2&quot; adresiyle yanıt verdi; bu bir IPv4 adresi değil: eklenmedi</translation>
    </message>
    <message>
        <source>%1 at %2 was not added: the address belongs to %3</source>
        <translation>%2 adresindeki %1 eklenmedi: adres %3 cihazına ait</translation>
    </message>
    <message>
        <source>no device page</source>
        <translation>cihaz sayfası yok</translation>
    </message>
    <message>
        <source>%1 now at %2 keeps its old address %3 in the list: %4</source>
        <translation>%1 artık %2 adresinde, listede eski adresi %3 kalıyor: %4</translation>
    </message>
    <message>
        <source>The device list in %1 could not be read (%2).
The client has started without devices and has changed nothing in the file.

OK: start a new device list with the devices that can still be read;
a copy of the whole file is kept as %3.
Cancel: keep the file as it is, to restore it from a backup;
until the client starts again no device is stored.</source>
        <translation>%1 içindeki cihaz listesi okunamadı (%2).
İstemci cihazsız başladı ve dosyada hiçbir şeyi değiştirmedi.

Tamam: hâlâ okunabilen cihazlarla yeni bir cihaz listesi başlat;
dosyanın tamamının bir kopyası %3 olarak saklanır.
İptal: dosyayı yedekten geri yüklemek için olduğu gibi bırak;
istemci yeniden başlayana kadar hiçbir cihaz kaydedilmez.</translation>
    </message>
    <message>
        <source>The device list could not be set aside (%1); the file is as it was.</source>
        <translation>Cihaz listesi kenara alınamadı (%1); dosya olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>A new device list was started; %1 of the stored devices could still be read.
The copy of the old file: %2</source>
        <translation>Yeni bir cihaz listesi başlatıldı; kayıtlı cihazlardan %1 tanesi hâlâ okunabildi.
Eski dosyanın kopyası: %2</translation>
    </message>
    <message>
        <source>The connection to the cloud platform was lost. Logging in again...</source>
        <translation>Bulut platformuyla bağlantı koptu. Yeniden oturum açılıyor...</translation>
    </message>
    <message>
        <source>The cloud platform refused the log-in: %1</source>
        <translation>Bulut platformu oturum açmayı reddetti: %1</translation>
    </message>
    <message>
        <source>The connection to the cloud platform is back</source>
        <translation>Bulut platformuyla bağlantı yeniden kuruldu</translation>
    </message>
    <message>
        <source>The client cannot start with the session: its autostart entry %1 cannot be written</source>
        <translation>İstemci oturumla birlikte başlayamaz: otomatik başlatma girdisi %1 yazılamıyor</translation>
    </message>
    <message>
        <source>The client still starts with the session: its autostart entry %1 cannot be removed</source>
        <translation>İstemci hâlâ oturumla birlikte başlıyor: otomatik başlatma girdisi %1 kaldırılamıyor</translation>
    </message>
    <message>
        <source>No device can be searched: the computer has no network connection but loopback. Add the devices by their address.</source>
        <translation>Cihaz aranamıyor: bilgisayarın geri döngü dışında ağ bağlantısı yok. Cihazları adresleriyle ekleyin.</translation>
    </message>
    <message>
        <source>No device was found in the local network.</source>
        <translation>Yerel ağda cihaz bulunamadı.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>the address belongs to %1</source>
        <translation>adres %1 cihazına ait</translation>
    </message>
    <message>
        <source>%1 at %2 was not added: the same device answered at %3</source>
        <translation>%2 adresindeki %1 eklenmedi: aynı cihaz %3 adresinde de yanıt verdi</translation>
    </message>
</context>
<context>
    <name>MainviewDeviceList</name>
    <message>
        <source>Form</source>
        <translation>Cihaz Listesi</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Denetimi</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Cihaz Listesi</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>NewGroupName</source>
        <translation>Yeni Grup</translation>
    </message>
    <message>
        <source>The group has been added!</source>
        <translation>Grup eklendi!</translation>
    </message>
    <message>
        <source>This group already exists!</source>
        <translation>Bu grup zaten var!</translation>
    </message>
    <message>
        <source>The devices of the group could not be moved; the group keeps its name.</source>
        <translation>Grubun cihazları taşınamadı; grup adını koruyor.</translation>
    </message>
    <message>
        <source>The devices of the group could not be deleted.</source>
        <translation>Grubun cihazları silinemedi.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No video preview permission</source>
        <translation>Video önizleme izni yok</translation>
    </message>
    <message>
        <source>No PTZ control permission</source>
        <translation>PTZ denetim izni yok</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Open all video preview</source>
        <translation>Tüm video önizlemelerini aç</translation>
    </message>
    <message>
        <source>Close all video preview</source>
        <translation>Tüm video önizlemelerini kapat</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Grup ekle</translation>
    </message>
    <message>
        <source>Open all video record</source>
        <translation>Tüm video kayıtlarını aç</translation>
    </message>
    <message>
        <source>Close all video record</source>
        <translation>Tüm video kayıtlarını kapat</translation>
    </message>
    <message>
        <source>Rename the group</source>
        <translation>Grubu yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete the group</source>
        <translation>Grubu sil</translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation>Artan sıralama</translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation>Azalan sıralama</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Cihazı yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename NVR channel</source>
        <translation>NVR kanalını yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Cihazı sil</translation>
    </message>
    <message>
        <source>Remote configuration</source>
        <translation>Uzaktan yapılandırma</translation>
    </message>
    <message>
        <source>Reboot device</source>
        <translation>Cihazı yeniden başlat</translation>
    </message>
    <message>
        <source>Restore factory</source>
        <translation>Fabrika ayarlarına dön</translation>
    </message>
    <message>
        <source>Reset the aging time</source>
        <translation>Yaşlandırma süresini sıfırla</translation>
    </message>
    <message>
        <source>Video Manage</source>
        <translation>Video Yönetimi</translation>
    </message>
    <message>
        <source>HWDefRecovery</source>
        <translation>Donanım Varsayılanlarına Dön</translation>
    </message>
    <message>
        <source>Factory hardware restored</source>
        <translation>Fabrika Donanım Ayarlarına Dön</translation>
    </message>
    <message>
        <source>Delete the device %1 from the list?</source>
        <translation>%1 cihazı listeden silinsin mi?</translation>
    </message>
    <message>
        <source>Restore the factory settings of %1? All its settings will be lost.</source>
        <translation>%1 cihazının fabrika ayarları geri yüklensin mi? Tüm ayarları kaybolacak.</translation>
    </message>
    <message>
        <source>Is the default recovery of hardware parameters?</source>
        <translation>Donanım parametreleri varsayılan değerlere döndürülsün mü?</translation>
    </message>
    <message>
        <source>Reseting...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>dev contain humanface and licesplate funcode, please confirm</source>
        <translation>Cihazda yüz ve plaka işlev kodu var, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>dev contain humanface funcode, please confirm</source>
        <translation>Cihazda yüz işlev kodu var, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>dev contain licesplate funcode, please confirm</source>
        <translation>Cihazda plaka işlev kodu var, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Successe</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
    <message>
        <source>Are you sure to reset the aging time?</source>
        <translation>Yaşlandırma süresini sıfırlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The current device firmware does not support this function</source>
        <translation>Cihazın geçerli bellenimi bu işlevi desteklemiyor</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Cihaz çevrimdışı</translation>
    </message>
</context>
<context>
    <name>MainviewPTZWidget</name>
    <message>
        <source>Upper left</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Upper right</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Left lower</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Low right</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>Exposure+</source>
        <translation>Pozlama+</translation>
    </message>
    <message>
        <source>Exposure-</source>
        <translation>Pozlama-</translation>
    </message>
    <message>
        <source>Focus+</source>
        <translation>Odak+</translation>
    </message>
    <message>
        <source>Focus-</source>
        <translation>Odak-</translation>
    </message>
    <message>
        <source>Aperture+</source>
        <translation>Diyafram+</translation>
    </message>
    <message>
        <source>Aperture-</source>
        <translation>Diyafram-</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>Ön ayar noktası</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Yörünge</translation>
    </message>
    <message>
        <source>cruise</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Black and white mode</source>
        <translation>Siyah-beyaz mod</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Renkli mod</translation>
    </message>
    <message>
        <source>Mirror off</source>
        <translation>Ayna kapalı</translation>
    </message>
    <message>
        <source>Mirror on</source>
        <translation>Ayna açık</translation>
    </message>
    <message>
        <source>Image freeze off</source>
        <translation>Görüntü dondurma kapalı</translation>
    </message>
    <message>
        <source>Image freeze on</source>
        <translation>Görüntü dondurma açık</translation>
    </message>
    <message>
        <source>Digital zoom off</source>
        <translation>Dijital yakınlaştırma kapalı</translation>
    </message>
    <message>
        <source>Digital zoom on</source>
        <translation>Dijital yakınlaştırma açık</translation>
    </message>
    <message>
        <source>Screen off</source>
        <translation>Ekran kapalı</translation>
    </message>
    <message>
        <source>Screen on</source>
        <translation>Ekran açık</translation>
    </message>
    <message>
        <source>Low illumination off</source>
        <translation>Düşük aydınlatma kapalı</translation>
    </message>
    <message>
        <source>Low illumination on</source>
        <translation>Düşük aydınlatma açık</translation>
    </message>
    <message>
        <source>Backlight compensation off</source>
        <translation>Arka ışık dengeleme kapalı</translation>
    </message>
    <message>
        <source>Backlight compensation on</source>
        <translation>Arka ışık dengeleme açık</translation>
    </message>
    <message>
        <source>Camera reset</source>
        <translation>Kamerayı sıfırla</translation>
    </message>
    <message>
        <source>Self-balancing</source>
        <translation>Otomatik denge</translation>
    </message>
    <message>
        <source>Self-balancing manual</source>
        <translation>Manuel denge</translation>
    </message>
    <message>
        <source>White balance R</source>
        <translation>Beyaz dengesi R</translation>
    </message>
    <message>
        <source>White balance B</source>
        <translation>Beyaz dengesi B</translation>
    </message>
    <message>
        <source>White balance M</source>
        <translation>Beyaz dengesi M</translation>
    </message>
    <message>
        <source>White balance G</source>
        <translation>Beyaz dengesi G</translation>
    </message>
    <message>
        <source>default setting</source>
        <translation>varsayılan ayar</translation>
    </message>
    <message>
        <source>Control the menu</source>
        <translation>Menüyü denetle</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Turu başlat</translation>
    </message>
    <message>
        <source>The tour stop</source>
        <translation>Turu durdur</translation>
    </message>
    <message>
        <source>Line sweep start point</source>
        <translation>Çizgi tarama başlangıç noktası</translation>
    </message>
    <message>
        <source>Line sweep end point</source>
        <translation>Çizgi tarama bitiş noktası</translation>
    </message>
    <message>
        <source>Line sweep on</source>
        <translation>Çizgi tarama açık</translation>
    </message>
    <message>
        <source>Line sweep off</source>
        <translation>Çizgi tarama kapalı</translation>
    </message>
    <message>
        <source>Turn on automatic tracking</source>
        <translation>Otomatik izlemeyi aç</translation>
    </message>
    <message>
        <source>Turn off automatic tracking</source>
        <translation>Otomatik izlemeyi kapat</translation>
    </message>
    <message>
        <source>Open the mode path</source>
        <translation>Desen yolunu aç</translation>
    </message>
    <message>
        <source>Set the mode path</source>
        <translation>Desen yolunu ayarla</translation>
    </message>
    <message>
        <source>Wipers 1 on</source>
        <translation>Silecek 1 açık</translation>
    </message>
    <message>
        <source>Wipers 1 off</source>
        <translation>Silecek 1 kapalı</translation>
    </message>
    <message>
        <source>Wipers 2 on</source>
        <translation>Silecek 2 açık</translation>
    </message>
    <message>
        <source>Wipers 2 off</source>
        <translation>Silecek 2 kapalı</translation>
    </message>
    <message>
        <source>Color black and white automatic</source>
        <translation>Otomatik renkli/siyah-beyaz</translation>
    </message>
    <message>
        <source>Wide dynamic open</source>
        <translation>Geniş dinamik açık</translation>
    </message>
    <message>
        <source>Wide dynamic off</source>
        <translation>Geniş dinamik kapalı</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>PTZ Denetimi</translation>
    </message>
    <message>
        <source> Advanced</source>
        <translation> Gelişmiş</translation>
    </message>
</context>
<context>
    <name>MainviewVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Video Pencereleri</translation>
    </message>
    <message>
        <source>Enable talkback failure!</source>
        <translation>İnterkom etkinleştirilemedi!</translation>
    </message>
    <message>
        <source>Failed to open the talkback!</source>
        <translation>İnterkom açılamadı!</translation>
    </message>
    <message>
        <source>Close the talkback failed!</source>
        <translation>İnterkom kapatılamadı!</translation>
    </message>
</context>
<context>
    <name>ModeTips</name>
    <message>
        <source>The current mode is factory mode. Non-professional operations may cause equipment errors. Please choose the operating mode carefully.(Factory mode cannot log in to the cloud platform)</source>
        <translation>Geçerli mod fabrika modudur. Uzman olmayan işlemler cihaz hatalarına yol açabilir. Lütfen çalışma modunu dikkatle seçin.(Fabrika modunda bulut platformuna giriş yapılamaz)</translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation>Bir daha hatırlatma</translation>
    </message>
    <message>
        <source>Factory mode</source>
        <translation>Fabrika modu</translation>
    </message>
    <message>
        <source>Return to normal mode</source>
        <translation>Normal moda dön</translation>
    </message>
</context>
<context>
    <name>ModifyAllIPDlg</name>
    <message>
        <source>Batch Modify IP</source>
        <translation>Toplu IP Değiştir</translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation>Başlangıç IP&apos;si</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Alt Ağ Maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>Giriş geçerli değil</translation>
    </message>
    <message>
        <source>The IP address can not be null</source>
        <translation>IP adresi boş olamaz</translation>
    </message>
    <message>
        <source>The Subnet mask can not be null</source>
        <translation>Alt ağ maskesi boş olamaz</translation>
    </message>
    <message>
        <source>The Gateway can not be null</source>
        <translation>Ağ geçidi boş olamaz</translation>
    </message>
    <message>
        <source>Modifying device&apos;s IP</source>
        <translation>Cihazların IP adresi değiştiriliyor</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>ModifyNetInfoDlg</name>
    <message>
        <source>Modify IPAddress</source>
        <translation>IP Adresini Değiştir</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Alt Ağ Maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Modify IP-</source>
        <translation>IP Değiştir-</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP adresi boş olamaz</translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation>Alt ağ maskesi boş olamaz</translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation>Ağ geçidi boş olamaz</translation>
    </message>
    <message>
        <source>The DNS1 can not be empty</source>
        <translation>DNS1 boş olamaz</translation>
    </message>
    <message>
        <source>The DNS2 can not be empty</source>
        <translation>DNS2 boş olamaz</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP adresi ağ geçidiyle aynı</translation>
    </message>
    <message>
        <source>The input IP address has been assigned to the device</source>
        <translation>Girilen IP adresi zaten bir cihaza atanmış</translation>
    </message>
    <message>
        <source>The device did not accept the new settings</source>
        <translation>Cihaz yeni ayarları kabul etmedi</translation>
    </message>
</context>
<context>
    <name>NW_ADSL_Widget</name>
    <message>
        <source>ADSL Setup</source>
        <translation>ADSL Ayarı</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Kullanıcı hesabı</translation>
    </message>
    <message>
        <source>Start-up ADSL</source>
        <translation>ADSL&apos;yi Etkinleştir</translation>
    </message>
    <message>
        <source>User password</source>
        <translation>Kullanıcı şifresi</translation>
    </message>
    <message>
        <source>Confirm the password</source>
        <translation>Şifreyi onaylayın</translation>
    </message>
    <message>
        <source>Two cipher inconsistencies</source>
        <translation>İki şifre uyuşmuyor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>NW_DDNS_Widget</name>
    <message>
        <source>DDNS Setup</source>
        <translation>DDNS Ayarı</translation>
    </message>
    <message>
        <source>Start-up DDNS</source>
        <translation>DDNS&apos;yi Etkinleştir</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>DDNS server</source>
        <translation>DDNS sunucusu</translation>
    </message>
    <message>
        <source>DDNS domain name</source>
        <translation>DDNS alan adı</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Güncelleme zamanı</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>Kullanıcı hesabı</translation>
    </message>
    <message>
        <source>User password</source>
        <translation>Kullanıcı şifresi</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Şifreyi onayla</translation>
    </message>
    <message>
        <source>Two cipher inconsistencies</source>
        <translation>İki şifre uyuşmuyor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>NW_Ethernet_Widget</name>
    <message>
        <source>Ethernet Setup</source>
        <translation>Ethernet Ayarı</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Adresi</translation>
    </message>
    <message>
        <source>ALL NET Connect</source>
        <translation>Tüm Ağlara Bağlan</translation>
    </message>
    <message>
        <source>DHCP Function</source>
        <translation>DHCP İşlevi</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Ağ Maskesi</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Illegal mac address</source>
        <translation>Geçersiz MAC adresi</translation>
    </message>
    <message>
        <source>Illegal IP address</source>
        <translation>Geçersiz IP adresi</translation>
    </message>
    <message>
        <source>Illegal subnet mask</source>
        <translation>Geçersiz alt ağ maskesi</translation>
    </message>
    <message>
        <source>Illegal gateway address</source>
        <translation>Geçersiz ağ geçidi adresi</translation>
    </message>
    <message>
        <source>IP, Gateway and Subnet mask is inconsistent</source>
        <translation>IP, ağ geçidi ve alt ağ maskesi uyumsuz</translation>
    </message>
    <message>
        <source>Illegal dns1</source>
        <translation>Geçersiz DNS1</translation>
    </message>
    <message>
        <source>Illegal dns2</source>
        <translation>Geçersiz DNS2</translation>
    </message>
    <message>
        <source>MTU can only be between 576 and 1500</source>
        <translation>MTU yalnızca 576 ile 1500 arasında olabilir</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>NW_GB28181_Widget</name>
    <message>
        <source>GB28181 Setup</source>
        <translation>GB28181 Ayarı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>28181Enable</source>
        <translation>28181 Etkin</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Yerel Port</translation>
    </message>
    <message>
        <source>Server ID</source>
        <translation>Sunucu Kimliği</translation>
    </message>
    <message>
        <source>Server Domain</source>
        <translation>Sunucu Etki Alanı</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Sunucu IP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Sunucu Portu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation>Şifre Tekrarı</translation>
    </message>
    <message>
        <source>Registration Period</source>
        <translation>Kayıt Geçerlilik Süresi</translation>
    </message>
    <message>
        <source>Heartbeat Cycle</source>
        <translation>Kalp Atışı Aralığı</translation>
    </message>
    <message>
        <source>Max Heartbeat Times</source>
        <translation>En Fazla Kalp Atışı Sayısı</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>ana akış</translation>
    </message>
    <message>
        <source>sub stream</source>
        <translation>alt akış</translation>
    </message>
    <message>
        <source>Code Stream Index</source>
        <translation>Akış Dizini</translation>
    </message>
    <message>
        <source>Alarm ID</source>
        <translation>Alarm Kimliği</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Please enter a valid:Local SIP port</source>
        <translation>Lütfen geçerli bir değer girin:Yerel SIP portu</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server ID</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu kimliği</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server Domain</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu etki alanı</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server IP Address</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu IP adresi</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server port</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu portu</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth ID</source>
        <translation>Lütfen geçerli bir değer girin:SIP kullanıcı kimlik doğrulama kimliği</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth Password</source>
        <translation>Lütfen geçerli bir değer girin:SIP kullanıcı kimlik doğrulama şifresi</translation>
    </message>
    <message>
        <source>Please enter a valid:Two passwords are different</source>
        <translation>Lütfen geçerli bir değer girin:İki şifre farklı</translation>
    </message>
    <message>
        <source>Please enter a valid:Regist Expires Date</source>
        <translation>Lütfen geçerli bir değer girin:Kayıt geçerlilik süresi</translation>
    </message>
    <message>
        <source>Please enter a valid:Heart beating cycle</source>
        <translation>Lütfen geçerli bir değer girin:Kalp atışı aralığı</translation>
    </message>
    <message>
        <source>Please enter a valid:Max heartbeat timeout times</source>
        <translation>Lütfen geçerli bir değer girin:En fazla kalp atışı zaman aşımı sayısı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>NW_Meida_Widget</name>
    <message>
        <source>MediaStream Setup</source>
        <translation>Medya Akışı Ayarı</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Kimlik Doğrulama</translation>
    </message>
    <message>
        <source>Media Access Port(554,1000-65535)</source>
        <translation>Medya Erişim Portu(554,1000-65535)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Media Access Protocol</source>
        <translation>Medya Erişim Protokolü</translation>
    </message>
    <message>
        <source>PTZ Control Port(801,1000-65535)</source>
        <translation>PTZ Denetim Portu(801,1000-65535)</translation>
    </message>
    <message>
        <source>Web Access Port(80,1000-65535)</source>
        <translation>Web Erişim Portu(80,1000-65535)</translation>
    </message>
    <message>
        <source>RTP pack size</source>
        <translation>RTP paket boyutu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>NW_NetWorkStatus_Widget</name>
    <message>
        <source>Wired Net</source>
        <translation>Kablolu Ağ</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Adresi</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP Türü</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Ağ Maskesi</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Cloud Login Status</source>
        <translation>Bulut Giriş Durumu</translation>
    </message>
    <message>
        <source>Login Status</source>
        <translation>Giriş Durumu</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Device Cloud ID</source>
        <translation>Cihaz Bulut Kimliği</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Wireless Net</source>
        <translation>Kablosuz Ağ</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Bağlantı Modu</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bit Hızı</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Erişim Noktası</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>Şifreleme Türü</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Bağlantı Kalitesi</translation>
    </message>
    <message>
        <source>Signal Intensity</source>
        <translation>Sinyal Gücü</translation>
    </message>
    <message>
        <source>Signal Noise</source>
        <translation>Sinyal Gürültüsü</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statik IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Cloud ID has been copied to clipboard.</source>
        <translation>Bulut kimliği panoya kopyalandı.</translation>
    </message>
</context>
<context>
    <name>NW_PPTP_Widget</name>
    <message>
        <source>PPTP Setup</source>
        <translation>PPTP Ayarı</translation>
    </message>
    <message>
        <source>Login Server</source>
        <translation>Sunucuya Giriş</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Sunucu IP</translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation>Sunucu Hesabı</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>Sunucu Şifresi</translation>
    </message>
    <message>
        <source>Maximum Transmission Unit</source>
        <translation>En Büyük İletim Birimi</translation>
    </message>
</context>
<context>
    <name>NW_PlatformJoin_Widget</name>
    <message>
        <source>Platform Setup</source>
        <translation>Platform Ayarı</translation>
    </message>
    <message>
        <source>192.168.0.1</source>
        <translation>192.168.0.1</translation>
    </message>
    <message>
        <source>10001</source>
        <translation>10001</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Login Server</source>
        <translation>Sunucuya Giriş</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Sunucu IP</translation>
    </message>
    <message>
        <source>Server Access Port(1-65535)</source>
        <translation>Sunucu Erişim Portu(1-65535)</translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation>Sunucu Hesabı</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>Sunucu Şifresi</translation>
    </message>
</context>
<context>
    <name>NW_Ptz_Widget</name>
    <message>
        <source>The length is 8-16 characters,
Must contain numbers, letters
(can not use special symbols)</source>
        <translation>Uzunluk 8-16 karakter,
rakam ve harf içermelidir
(özel simgeler kullanılamaz)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Cloudhost Config</source>
        <translation>Bulut Sunucu Ayarı</translation>
    </message>
    <message>
        <source>Login Cloudhost</source>
        <translation>Bulut Sunucusuna Giriş</translation>
    </message>
    <message>
        <source>Syn. Time</source>
        <translation>Saat Eşitle</translation>
    </message>
    <message>
        <source>CloudPassword Config</source>
        <translation>Bulut Şifresi Ayarı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Password Confim</source>
        <translation>Şifre Onayı</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Lütfen şifrenizi girin</translation>
    </message>
    <message>
        <source>The length is 8-16 characters</source>
        <translation>Uzunluk 8-16 karakter</translation>
    </message>
    <message>
        <source>Must contain numbers, letters 
(can not use special symbols)</source>
        <translation>Rakam ve harf içermelidir 
(özel simgeler kullanılamaz)</translation>
    </message>
    <message>
        <source>The secret of the 
two inputs is inconsistent</source>
        <translation>Girilen iki 
şifre uyuşmuyor</translation>
    </message>
</context>
<context>
    <name>NW_WiFi_Widget</name>
    <message>
        <source>WiFi Setup</source>
        <translation>WiFi Ayarı</translation>
    </message>
    <message>
        <source>Start-up wifi</source>
        <translation>WiFi&apos;yi Etkinleştir</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Çalışma modu</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Mac Mode</source>
        <translation>MAC Modu</translation>
    </message>
    <message>
        <source>Channel region</source>
        <translation>Kanal bölgesi</translation>
    </message>
    <message>
        <source>Communication rate</source>
        <translation>İletişim hızı</translation>
    </message>
    <message>
        <source>Encryption method</source>
        <translation>Şifreleme yöntemi</translation>
    </message>
    <message>
        <source>Key type</source>
        <translation>Anahtar türü</translation>
    </message>
    <message>
        <source>Authentication mode</source>
        <translation>Kimlik doğrulama modu</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Gizli anahtar</translation>
    </message>
    <message>
        <source>Key index</source>
        <translation>Anahtar dizini</translation>
    </message>
    <message>
        <source>DHCP Function</source>
        <translation>DHCP İşlevi</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Ağ Maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>Start-up ping monitor dogs</source>
        <translation>Ping bekçisini etkinleştir</translation>
    </message>
    <message>
        <source>The IP address of Ping</source>
        <translation>Ping atılacak IP adresi</translation>
    </message>
    <message>
        <source>Ping time interval</source>
        <translation>Ping aralığı</translation>
    </message>
    <message>
        <source>Maximum timeout times</source>
        <translation>En fazla zaman aşımı sayısı</translation>
    </message>
    <message>
        <source>The password can not be empty</source>
        <translation>Şifre boş olamaz</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The WEP password can only be 5, 13, 16 ASCII characters, or 10, 26, 32 sixteen characters.</source>
        <translation>WEP şifresi yalnızca 5, 13, 16 ASCII karakter veya 10, 26, 32 onaltılık karakter olabilir.</translation>
    </message>
    <message>
        <source>Click the search available WiFi access point, double click the list for automatic filling</source>
        <translation>Kullanılabilir WiFi erişim noktalarını aramak için tıklayın, otomatik doldurmak için listede çift tıklayın</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Signal quality</source>
        <translation>Sinyal kalitesi</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Şifreleme türü</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Sinyal gücü</translation>
    </message>
</context>
<context>
    <name>NvrChannelRefusal</name>
    <message>
        <source>The device is not online</source>
        <translation>Cihaz çevrimiçi değil</translation>
    </message>
    <message>
        <source>Onvif protocol access devices do not support channel setting functions</source>
        <translation>ONVIF protokolüyle bağlanan cihazlar kanal ayarı işlevlerini desteklemez</translation>
    </message>
    <message>
        <source>Rtsp protocol access devices do not support channel setting functions</source>
        <translation>RTSP protokolüyle bağlanan cihazlar kanal ayarı işlevlerini desteklemez</translation>
    </message>
</context>
<context>
    <name>NvrConfigPage</name>
    <message>
        <source>Please Login Device First!</source>
        <translation>Lütfen Önce Cihaza Giriş Yapın!</translation>
    </message>
    <message>
        <source>The settings have not been read from the device yet</source>
        <translation>Ayarlar henüz cihazdan okunmadı</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Config Fail</source>
        <translation>Yapılandırma Başarısız</translation>
    </message>
    <message>
        <source>Config Success</source>
        <translation>Yapılandırma Başarılı</translation>
    </message>
</context>
<context>
    <name>NvrForm</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PTZCruiseEditWidget</name>
    <message>
        <source>Stay Time</source>
        <translation>Bekleme Süresi</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ön Ayar</translation>
    </message>
    <message>
        <source>Stay Time(s)</source>
        <translation>Bekleme Süresi(sn)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>No patrol route to choose from</source>
        <translation>Seçilebilecek tur rotası yok</translation>
    </message>
    <message>
        <source>No preset points are available</source>
        <translation>Kullanılabilir ön ayar noktası yok</translation>
    </message>
    <message>
        <source>Please enter a correct stay time</source>
        <translation>Lütfen doğru bir bekleme süresi girin</translation>
    </message>
    <message>
        <source>Added preset points to the upper limit</source>
        <translation>Eklenen ön ayar noktaları üst sınıra ulaştı</translation>
    </message>
    <message>
        <source>Please select a preset point</source>
        <translation>Lütfen bir ön ayar noktası seçin</translation>
    </message>
</context>
<context>
    <name>PTZCruiseWidget</name>
    <message>
        <source>Cruise route</source>
        <translation>Tur rotası</translation>
    </message>
    <message>
        <source>Tracking cruise</source>
        <translation>İzleme turu</translation>
    </message>
    <message>
        <source>Call cruise route</source>
        <translation>Tur rotasını çağır</translation>
    </message>
    <message>
        <source>Stop cruise route</source>
        <translation>Tur rotasını durdur</translation>
    </message>
    <message>
        <source>Edit cruise route</source>
        <translation>Tur rotasını düzenle</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please select a cruise route</source>
        <translation>Lütfen bir tur rotası seçin</translation>
    </message>
</context>
<context>
    <name>PTZLocateWidget</name>
    <message>
        <source>3D Locate Status</source>
        <translation>3D Konumlama Durumu</translation>
    </message>
    <message>
        <source>Track Time</source>
        <translation>İzleme Süresi</translation>
    </message>
    <message>
        <source>save</source>
        <translation>kaydet</translation>
    </message>
    <message>
        <source>close </source>
        <translation>kapalı </translation>
    </message>
    <message>
        <source>open</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <translation>Başarıyla kaydedildi</translation>
    </message>
</context>
<context>
    <name>PTZOrbitEditWidget</name>
    <message>
        <source>Humanoid tracking</source>
        <translation>İnsan şekli takibi</translation>
    </message>
    <message>
        <source>Edit Orbit</source>
        <translation>Yörüngeyi Düzenle</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>No optional track lines</source>
        <translation>Seçilebilecek yörünge çizgisi yok</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Please finish recording track first</source>
        <translation>Lütfen önce yörünge kaydını bitirin</translation>
    </message>
</context>
<context>
    <name>PTZOrbitWidget</name>
    <message>
        <source>Orbit route</source>
        <translation>Yörünge rotası</translation>
    </message>
    <message>
        <source>Call orbit route</source>
        <translation>Yörünge rotasını çağır</translation>
    </message>
    <message>
        <source>Stop orbit route</source>
        <translation>Yörünge rotasını durdur</translation>
    </message>
    <message>
        <source>Edit orbit route</source>
        <translation>Yörünge rotasını düzenle</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please select a orbit route</source>
        <translation>Lütfen bir yörünge rotası seçin</translation>
    </message>
</context>
<context>
    <name>PTZPresetWidget</name>
    <message>
        <source>Form</source>
        <translation>Ön Ayar Noktaları</translation>
    </message>
    <message>
        <source>set watch points</source>
        <translation>İzleme noktalarını ayarla</translation>
    </message>
    <message>
        <source>Call preset point</source>
        <translation>Ön ayar noktasını çağır</translation>
    </message>
    <message>
        <source>Add a preset point</source>
        <translation>Ön ayar noktası ekle</translation>
    </message>
    <message>
        <source>Delete preset points</source>
        <translation>Ön ayar noktalarını sil</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>Ön ayar noktası</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please select a preset point</source>
        <translation>Lütfen bir ön ayar noktası seçin</translation>
    </message>
</context>
<context>
    <name>PTZ_ADV_Widget</name>
    <message>
        <source>Scan Begin</source>
        <translation>Tarama Başlangıcı</translation>
    </message>
    <message>
        <source>Scan End</source>
        <translation>Tarama Sonu</translation>
    </message>
    <message>
        <source>Scan On</source>
        <translation>Tarama Açık</translation>
    </message>
    <message>
        <source>Scan Off</source>
        <translation>Tarama Kapalı</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Yörünge</translation>
    </message>
    <message>
        <source>Black/White</source>
        <translation>Siyah/Beyaz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renkli</translation>
    </message>
    <message>
        <source>B/W color auto</source>
        <translation>S/B renk otomatik</translation>
    </message>
    <message>
        <source>Mirror Off</source>
        <translation>Ayna Kapalı</translation>
    </message>
    <message>
        <source>Mirror On</source>
        <translation>Ayna Açık</translation>
    </message>
    <message>
        <source>Freeze Off</source>
        <translation>Dondurma Kapalı</translation>
    </message>
    <message>
        <source>Freeze On</source>
        <translation>Dondurma Açık</translation>
    </message>
    <message>
        <source>Steps Off</source>
        <translation>Adımlar Kapalı</translation>
    </message>
    <message>
        <source>Steps On</source>
        <translation>Adımlar Açık</translation>
    </message>
    <message>
        <source>Screen Off</source>
        <translation>Ekran Kapalı</translation>
    </message>
    <message>
        <source>Screen On</source>
        <translation>Ekran Açık</translation>
    </message>
    <message>
        <source>Lumen Off</source>
        <translation>Lümen Kapalı</translation>
    </message>
    <message>
        <source>Lumen On</source>
        <translation>Lümen Açık</translation>
    </message>
    <message>
        <source>Illumination Off</source>
        <translation>Aydınlatma Kapalı</translation>
    </message>
    <message>
        <source>Illumination On</source>
        <translation>Aydınlatma Açık</translation>
    </message>
    <message>
        <source>White Balance Manual</source>
        <translation>Beyaz Dengesi Manuel</translation>
    </message>
    <message>
        <source>White Balance Auto</source>
        <translation>Beyaz Dengesi Otomatik</translation>
    </message>
    <message>
        <source>Camer Reset</source>
        <translation>Kamerayı Sıfırla</translation>
    </message>
    <message>
        <source>Auto Focus Auto</source>
        <translation>Otomatik Odak Otomatik</translation>
    </message>
    <message>
        <source>Auto Focus Manual</source>
        <translation>Otomatik Odak Manuel</translation>
    </message>
    <message>
        <source>Iris Auto</source>
        <translation>Diyafram Otomatik</translation>
    </message>
    <message>
        <source>Iris Manual</source>
        <translation>Diyafram Manuel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Track On</source>
        <translation>İzleme Açık</translation>
    </message>
    <message>
        <source>Track Off</source>
        <translation>İzleme Kapalı</translation>
    </message>
    <message>
        <source>Path On</source>
        <translation>Desen Açık</translation>
    </message>
    <message>
        <source>Path Off</source>
        <translation>Desen Kapalı</translation>
    </message>
    <message>
        <source>WDR off</source>
        <translation>WDR kapalı</translation>
    </message>
    <message>
        <source>WDR on</source>
        <translation>WDR açık</translation>
    </message>
    <message>
        <source>PTZ Advanced</source>
        <translation>PTZ Gelişmiş</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
    </message>
    <message>
        <source>Preset Number(1-255)</source>
        <translation>Ön Ayar Numarası(1-255)</translation>
    </message>
    <message>
        <source>Set/Call Preset</source>
        <translation>Ön Ayar Belirle/Çağır</translation>
    </message>
    <message>
        <source>Set Preset</source>
        <translation>Ön Ayar Belirle</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Ön Ayar Çağır</translation>
    </message>
</context>
<context>
    <name>PTZ_CFG_Widget</name>
    <message>
        <source>PTZ Basic</source>
        <translation>PTZ Temel</translation>
    </message>
    <message>
        <source>PTZ Protocol</source>
        <translation>PTZ Protokolü</translation>
    </message>
    <message>
        <source>Address Port(1-255)</source>
        <translation>Adres Portu(1-255)</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud Hızı</translation>
    </message>
    <message>
        <source>Databits</source>
        <translation>Veri Bitleri</translation>
    </message>
    <message>
        <source>Stopbits</source>
        <translation>Durma Bitleri</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Eşlik</translation>
    </message>
    <message>
        <source>Data Control</source>
        <translation>Akış Denetimi</translation>
    </message>
    <message>
        <source>Boot action</source>
        <translation>Açılış eylemi</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Donanım Denetimi</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Yazılım Denetimi</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>Eylem Yok</translation>
    </message>
    <message>
        <source>Call Preset 1</source>
        <translation>Ön Ayar 1&apos;i Çağır</translation>
    </message>
</context>
<context>
    <name>PasswordModifyDlg</name>
    <message>
        <source>PasswordModifyDlg</source>
        <translation>Şifre Değiştir</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Eski şifre:</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>Yeni şifre:</translation>
    </message>
    <message>
        <source>新密码确认：</source>
        <translation>Yeni şifre onayı:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No local user</source>
        <translation>Yerel kullanıcı yok</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>old password input error</source>
        <translation>Eski şifre hatalı girildi</translation>
    </message>
    <message>
        <source>new password can&apos;t is empty</source>
        <translation>Yeni şifre boş olamaz</translation>
    </message>
    <message>
        <source>twice new password is different</source>
        <translation>İki yeni şifre farklı</translation>
    </message>
    <message>
        <source>modify password failed</source>
        <translation>Şifre değiştirilemedi</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>modify password succeed</source>
        <translation>Şifre başarıyla değiştirildi</translation>
    </message>
</context>
<context>
    <name>PresetNumberDlg</name>
    <message>
        <source>Preset Point</source>
        <translation>Ön Ayar Noktası</translation>
    </message>
</context>
<context>
    <name>PtzConfigPage</name>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>PtzTabs</name>
    <message>
        <source>The device did not take the command (error %1)</source>
        <translation>Cihaz komutu almadı (hata %1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Şifreyi Onayla</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Kullanılabilir</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Failed to create a new user, has been to the maximum number of users!</source>
        <translation>Yeni kullanıcı oluşturulamadı, en fazla kullanıcı sayısına ulaşıldı!</translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation>Kullanıcı adı boş olamaz</translation>
    </message>
    <message>
        <source>Failed to create a new user, the user has been in existence!</source>
        <translation>Yeni kullanıcı oluşturulamadı, kullanıcı zaten var!</translation>
    </message>
    <message>
        <source>The Password cannot be empty</source>
        <translation>Şifre boş olamaz</translation>
    </message>
    <message>
        <source>The password length is 8-16 digits, and contains at least two of uppercase, lowercase, and numbers. It cannot be q9031642 or Q9031642, which is similar to consecutive numbers.</source>
        <translation>Şifre 8-16 karakter uzunluğunda olmalı ve büyük harf, küçük harf ve rakamdan en az ikisini içermelidir. Ardışık sayılara benzeyen q9031642 veya Q9031642 olamaz.</translation>
    </message>
    <message>
        <source>Two input password is not the same!</source>
        <translation>Girilen iki şifre aynı değil!</translation>
    </message>
    <message>
        <source>Current password is as default</source>
        <translation>Geçerli şifre varsayılan şifredir</translation>
    </message>
    <message>
        <source>Please enter a legitimate Email address, </source>
        <translation>Lütfen geçerli bir e-posta adresi girin, </translation>
    </message>
    <message>
        <source>Please Login Device First!</source>
        <translation>Lütfen Önce Cihaza Giriş Yapın!</translation>
    </message>
    <message>
        <source>Add User Fail</source>
        <translation>Kullanıcı eklenemedi</translation>
    </message>
    <message>
        <source>Edit User Fail</source>
        <translation>Kullanıcı düzenlenemedi</translation>
    </message>
</context>
<context>
    <name>QAuthorityUserDlg</name>
    <message>
        <source>Local Authority</source>
        <translation>Yerel Yetki</translation>
    </message>
    <message>
        <source>Remote Authority</source>
        <translation>Uzak Yetki</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>Sistem Yapılandırması</translation>
    </message>
    <message>
        <source>Record Contrl</source>
        <translation>Kayıt Denetimi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Denetimi</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>Dosya Yöneticisi</translation>
    </message>
    <message>
        <source>Record Back</source>
        <translation>Kayıt Yedekleme</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Kapatma</translation>
    </message>
    <message>
        <source>Email Notify</source>
        <translation>E-posta Bildirimi</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Sesli Görüşme</translation>
    </message>
    <message>
        <source>RS422 Out</source>
        <translation>RS422 Çıkışı</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Çıkışı</translation>
    </message>
    <message>
        <source>PTZContrl</source>
        <translation>PTZ Denetimi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please Load Device First!</source>
        <translation>Lütfen Önce Cihazı Yükleyin!</translation>
    </message>
    <message>
        <source>Authority change failure!</source>
        <translation>Yetki değiştirilemedi!</translation>
    </message>
</context>
<context>
    <name>QCtmIPAddressEdit</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>%1 is not a valid entry: each number is from 0 to 255</source>
        <translation>%1 geçerli bir değer değil: her sayı 0 ile 255 arasındadır</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP adresi ağ geçidiyle aynı</translation>
    </message>
    <message>
        <source>IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>IP ve alt ağ maskesi uyumsuz, eski ayarlar kullanılıyor!</translation>
    </message>
    <message>
        <source>IP address is invalid</source>
        <translation>IP adresi geçersiz</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Alt Ağ Maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>Giriş geçerli değil</translation>
    </message>
</context>
<context>
    <name>QEthernetCloudPwSet</name>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>PasswordComfirm</source>
        <translation>Şifre Onayı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Lütfen şifrenizi girin</translation>
    </message>
    <message>
        <source>The length is 8-16 characters</source>
        <translation>Uzunluk 8-16 karakter</translation>
    </message>
    <message>
        <source>Must contain numbers, letters(can not use special symbols)</source>
        <translation>Rakam ve harf içermelidir(özel simgeler kullanılamaz)</translation>
    </message>
    <message>
        <source>The secret of the two inputs is inconsistent</source>
        <translation>Girilen iki şifre uyuşmuyor</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please Login Device First!</source>
        <translation>Lütfen Önce Cihaza Giriş Yapın!</translation>
    </message>
    <message>
        <source>Config Fail</source>
        <translation>Yapılandırma Başarısız</translation>
    </message>
    <message>
        <source>Config Success</source>
        <translation>Yapılandırma Başarılı</translation>
    </message>
</context>
<context>
    <name>QLineEditPassword</name>
    <message>
        <source>Show password</source>
        <translation>Şifreyi göster</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Şifreyi gizle</translation>
    </message>
</context>
<context>
    <name>QNvrWebMessageBox</name>
    <message>
        <source>QNvrWebMessageBox</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Memory allocation failed</source>
        <translation>Bellek ayrılamadı</translation>
    </message>
    <message>
        <source>Wrong server address</source>
        <translation>Sunucu adresi hatalı</translation>
    </message>
    <message>
        <source>The network is unstable, please try again</source>
        <translation>Ağ kararsız, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Cihaz bulunamadı</translation>
    </message>
    <message>
        <source>The device is locked</source>
        <translation>Cihaz kilitli</translation>
    </message>
    <message>
        <source>Wrong cloud platform account password, please recover it with the Pavolen App</source>
        <translation>Bulut platformu hesap şifresi hatalı, lütfen Pavolen uygulamasıyla kurtarın</translation>
    </message>
    <message>
        <source>The log-in server timed out, please try again</source>
        <translation>Giriş sunucusu zaman aşımına uğradı, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>The verification code is empty</source>
        <translation>Doğrulama kodu boş</translation>
    </message>
    <message>
        <source>Invalid session</source>
        <translation>Geçersiz oturum</translation>
    </message>
    <message>
        <source>Invalid random data</source>
        <translation>Geçersiz rastgele veri</translation>
    </message>
    <message>
        <source>The response timed out</source>
        <translation>Yanıt zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>The cloud platform account is not registered, please register it with the Pavolen App</source>
        <translation>Bulut platformu hesabı kayıtlı değil, lütfen Pavolen uygulamasıyla kaydolun</translation>
    </message>
    <message>
        <source>The version has stopped maintenance. Please go to </source>
        <translation>Bu sürümün bakımı sona erdi. En son sürümü indirmek için lütfen </translation>
    </message>
    <message>
        <source>the official website</source>
        <translation>resmî web sitesini</translation>
    </message>
    <message>
        <source> to download the latest version</source>
        <translation> ziyaret edin</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>The current number of previews is full</source>
        <translation>Geçerli önizleme sayısı dolu</translation>
    </message>
    <message>
        <source>The current package does not support pavolen client usage</source>
        <translation>Geçerli paket Pavolen istemcisinin kullanımını desteklemiyor</translation>
    </message>
    <message>
        <source>The traffic package is not activated. Activate the traffic package first</source>
        <translation>Veri paketi etkinleştirilmemiş. Önce veri paketini etkinleştirin</translation>
    </message>
    <message>
        <source>The device is not activated. Contact the administrator to activate the device</source>
        <translation>Cihaz etkinleştirilmemiş. Cihazı etkinleştirmek için yöneticiye başvurun</translation>
    </message>
    <message>
        <source>Insufficient remaining data of package (less than 300M)</source>
        <translation>Paketin kalan verisi yetersiz (300M&apos;den az)</translation>
    </message>
    <message>
        <source>Less than 7 days left in package (less than 7 days)</source>
        <translation>Paketin bitmesine 7 günden az kaldı (7 günden az)</translation>
    </message>
    <message>
        <source>No in use data plan, please recharge before use</source>
        <translation>Kullanımda veri planı yok, lütfen kullanmadan önce yükleme yapın</translation>
    </message>
</context>
<context>
    <name>QSynCnfMaintainSetting</name>
    <message>
        <source>System Manage</source>
        <translation>Sistem Yönetimi</translation>
    </message>
    <message>
        <source>Reboot Setup</source>
        <translation>Yeniden Başlatma Ayarı</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>SS:DD</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Simple Recovery</source>
        <translation>Basit Geri Yükleme</translation>
    </message>
    <message>
        <source>Recover system configuration except Network settings and cloud password settings</source>
        <translation>Ağ ayarları ve bulut şifresi ayarları dışındaki sistem yapılandırmasını geri yükle</translation>
    </message>
    <message>
        <source>Full Recovery</source>
        <translation>Tam Geri Yükleme</translation>
    </message>
    <message>
        <source>Completely restore all system configuration to factory settings</source>
        <translation>Tüm sistem yapılandırmasını fabrika ayarlarına döndür</translation>
    </message>
    <message>
        <source>Config fail</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Config success</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Restore the NVR&apos;s settings except the network and the cloud password?</source>
        <translation>NVR&apos;nin ağ ve bulut şifresi dışındaki ayarları geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Recovery failed</source>
        <translation>Geri yükleme başarısız</translation>
    </message>
    <message>
        <source>Recovery succeeded</source>
        <translation>Geri yükleme başarılı</translation>
    </message>
    <message>
        <source>Restore all of the NVR&apos;s settings to the factory settings?</source>
        <translation>NVR&apos;nin tüm ayarları fabrika ayarlarına döndürülsün mü?</translation>
    </message>
</context>
<context>
    <name>QSysCnfChannelSel</name>
    <message>
        <source>Channel Options</source>
        <translation>Kanal Seçenekleri</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>QSysCnfChannelSel</source>
        <translation>Kanal Seçimi</translation>
    </message>
</context>
<context>
    <name>QSysCnfEthernetSetting</name>
    <message>
        <source>Multiple IP Address Setting</source>
        <translation>Çoklu IP Adresi Ayarı</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>ConflictSelf-adaption</source>
        <translation>Çakışmaya Uyarlama</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Alt Ağ Maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Adresi</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>Birincil DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>İkincil DNS</translation>
    </message>
    <message>
        <source>MTU setting</source>
        <translation>MTU ayarı</translation>
    </message>
    <message>
        <source>(500~1500)</source>
        <translation>(500~1500)</translation>
    </message>
    <message>
        <source>Device Cloud ID</source>
        <translation>Cihaz Bulut Kimliği</translation>
    </message>
    <message>
        <source>Cloud State</source>
        <translation>Bulut Durumu</translation>
    </message>
    <message>
        <source>Default Route</source>
        <translation>Varsayılan Yol</translation>
    </message>
    <message>
        <source>Cloud password settings</source>
        <translation>Bulut şifresi ayarları</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>The setting value is out of scope</source>
        <translation>Ayar değeri aralık dışında</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP adresi boş olamaz</translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation>Alt ağ maskesi boş olamaz</translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation>Ağ geçidi boş olamaz</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP adresi ağ geçidiyle aynı</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>Giriş geçerli değil</translation>
    </message>
    <message>
        <source>The Primary DNS can not be empty</source>
        <translation>Birincil DNS boş olamaz</translation>
    </message>
    <message>
        <source>The Secondary DNS can not be empty</source>
        <translation>İkincil DNS boş olamaz</translation>
    </message>
    <message>
        <source>LAN1  IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>LAN1 IP ve alt ağ maskesi uyumsuz, eski ayarlar kullanılıyor!</translation>
    </message>
    <message>
        <source>LAN1 IP address is invalid</source>
        <translation>LAN1 IP adresi geçersiz</translation>
    </message>
    <message>
        <source>LAN2 IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>LAN2 IP ve alt ağ maskesi uyumsuz, eski ayarlar kullanılıyor!</translation>
    </message>
    <message>
        <source>LAN2 IP address is invalid</source>
        <translation>LAN2 IP adresi geçersiz</translation>
    </message>
    <message>
        <source>The LAN1 IP address is the same as LAN2 IP address</source>
        <translation>LAN1 IP adresi LAN2 IP adresiyle aynı</translation>
    </message>
    <message>
        <source>The length is 8-16 characters,
Must contain numbers, letters (can not use special symbols)</source>
        <translation>Uzunluk 8-16 karakter,
rakam ve harf içermelidir (özel simgeler kullanılamaz)</translation>
    </message>
</context>
<context>
    <name>QSysCnfGB28181Setting</name>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Default NetWork</source>
        <translation>Varsayılan Ağ</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>ProtoCol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>Akış Türü</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Ana akış</translation>
    </message>
    <message>
        <source>Substream</source>
        <translation>Alt akış</translation>
    </message>
    <message>
        <source>Local SIP port(1025-65535)</source>
        <translation>Yerel SIP portu(1025-65535)</translation>
    </message>
    <message>
        <source>SIP Server ID</source>
        <translation>SIP Sunucu Kimliği</translation>
    </message>
    <message>
        <source>SIP Server Domain</source>
        <translation>SIP Sunucu Etki Alanı</translation>
    </message>
    <message>
        <source>SIP Server IP Address</source>
        <translation>SIP Sunucu IP Adresi</translation>
    </message>
    <message>
        <source>SIP Server Port(1-65535)</source>
        <translation>SIP Sunucu Portu(1-65535)</translation>
    </message>
    <message>
        <source>SIP User Authentication ID</source>
        <translation>SIP Kullanıcı Kimlik Doğrulama Kimliği</translation>
    </message>
    <message>
        <source>SIP User Authentication Password</source>
        <translation>SIP Kullanıcı Kimlik Doğrulama Şifresi</translation>
    </message>
    <message>
        <source>Regist Expires Date(100-100000)</source>
        <translation>Kayıt Geçerlilik Süresi(100-100000)</translation>
    </message>
    <message>
        <source>Heart beating cycle(5-3600)</source>
        <translation>Kalp atışı aralığı(5-3600)</translation>
    </message>
    <message>
        <source>Max hearbeat timeout times(3-255)</source>
        <translation>En fazla kalp atışı zaman aşımı(3-255)</translation>
    </message>
    <message>
        <source>Video  channel</source>
        <translation>Video kanalı</translation>
    </message>
    <message>
        <source>Alarm  input</source>
        <translation>Alarm girişi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Video channel SIP ID</source>
        <translation>Video kanalı SIP kimliği</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Channel report</source>
        <translation>Kanal bildirimi</translation>
    </message>
    <message>
        <source>Alarm input channel</source>
        <translation>Alarm giriş kanalı</translation>
    </message>
    <message>
        <source>Alarm input SIP ID</source>
        <translation>Alarm girişi SIP kimliği</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Please enter a valid:Local SIP port</source>
        <translation>Lütfen geçerli bir değer girin:Yerel SIP portu</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server ID</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu kimliği</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server Domain</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu etki alanı</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server IP Address</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu IP adresi</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server port</source>
        <translation>Lütfen geçerli bir değer girin:SIP sunucu portu</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth ID</source>
        <translation>Lütfen geçerli bir değer girin:SIP kullanıcı kimlik doğrulama kimliği</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth Password</source>
        <translation>Lütfen geçerli bir değer girin:SIP kullanıcı kimlik doğrulama şifresi</translation>
    </message>
    <message>
        <source>Please enter a valid:Regist Expires Date</source>
        <translation>Lütfen geçerli bir değer girin:Kayıt geçerlilik süresi</translation>
    </message>
    <message>
        <source>Please enter a valid:Heart beating cycle</source>
        <translation>Lütfen geçerli bir değer girin:Kalp atışı aralığı</translation>
    </message>
    <message>
        <source>Please enter a valid:Max heartbeat timeout times</source>
        <translation>Lütfen geçerli bir değer girin:En fazla kalp atışı zaman aşımı sayısı</translation>
    </message>
    <message>
        <source>Please enter a valid:Video channel SIP ID</source>
        <translation>Lütfen geçerli bir değer girin:Video kanalı SIP kimliği</translation>
    </message>
    <message>
        <source>Please enter a valid:Alarm input SIP ID</source>
        <translation>Lütfen geçerli bir değer girin:Alarm girişi SIP kimliği</translation>
    </message>
</context>
<context>
    <name>QSysCnfGeneralSetting</name>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opak</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Yarı saydam</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Saydam</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Cihaz Kimliği</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Wizard For Startup</source>
        <translation>Başlangıç Sihirbazı</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>QSysCnfPeripheralSetting</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Being Written</source>
        <translation>Yazılıyor</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>Caveat</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Disk Sleep</source>
        <translation>Disk Uykuda</translation>
    </message>
    <message>
        <source>Waiting for formatting</source>
        <translation>Biçimlendirme bekleniyor</translation>
    </message>
    <message>
        <source>Formating</source>
        <translation>Biçimlendiriliyor</translation>
    </message>
    <message>
        <source>Formation finished</source>
        <translation>Biçimlendirme bitti</translation>
    </message>
    <message>
        <source>Formation Failed</source>
        <translation>Biçimlendirme başarısız</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Used Space</source>
        <translation>Kullanılan Alan</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasite</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disk Dolu</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Üzerine Yaz</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Biçimlendir</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Smart Coverage</source>
        <translation>Akıllı Üzerine Yazma</translation>
    </message>
    <message>
        <source>Please select a device</source>
        <translation>Lütfen bir aygıt seçin</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Formating will Erase All Data in Selected Partition,Sure to Format?</source>
        <translation>Biçimlendirme seçili bölümdeki tüm verileri siler. Biçimlendirilsin mi?</translation>
    </message>
</context>
<context>
    <name>QSysCnfPreviewSetting</name>
    <message>
        <source>Left-Top</source>
        <translation>Sol-Üst</translation>
    </message>
    <message>
        <source>Left-Bott</source>
        <translation>Sol-Alt</translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation>Sağ-Üst</translation>
    </message>
    <message>
        <source>Right-Bott</source>
        <translation>Sağ-Alt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP Kanalı</translation>
    </message>
    <message>
        <source>OSD Display</source>
        <translation>OSD Gösterimi</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Overlying Info</source>
        <translation>Bindirme Bilgisi</translation>
    </message>
    <message>
        <source>No overlying</source>
        <translation>Bindirme yok</translation>
    </message>
    <message>
        <source>Overlying Resolution</source>
        <translation>Çözünürlük bindir</translation>
    </message>
    <message>
        <source>Overlying Bitrate</source>
        <translation>Bit hızı bindir</translation>
    </message>
    <message>
        <source>Overlying Resolution and Bitrate</source>
        <translation>Çözünürlük ve bit hızı bindir</translation>
    </message>
    <message>
        <source>Title Position</source>
        <translation>Başlık Konumu</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanal Adı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Time Position</source>
        <translation>Saat Konumu</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Saat Biçimi</translation>
    </message>
    <message>
        <source>Show Week</source>
        <translation>Haftanın gününü göster</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Channel Name-Channel options</source>
        <translation>Kanal Adı-Kanal seçenekleri</translation>
    </message>
    <message>
        <source>Preview-Channel options</source>
        <translation>Önizleme-Kanal seçenekleri</translation>
    </message>
    <message>
        <source>The time and title must be in a different horizontal position!</source>
        <translation>Saat ve başlık farklı yatay konumlarda olmalıdır!</translation>
    </message>
    <message>
        <source>Maximum support input Two hundred and fifty-five bytes,
one chinese character is two bytes.</source>
        <translation>En fazla iki yüz elli beş bayt girilebilir,
bir Çince karakter iki bayttır.</translation>
    </message>
    <message>
        <source>The settings of channel %1 are still being read, please apply again</source>
        <translation>%1 kanalının ayarları hâlâ okunuyor, lütfen yeniden uygulayın</translation>
    </message>
</context>
<context>
    <name>QSysCnfRecordPlan</name>
    <message>
        <source>IP Channel</source>
        <translation>IP Kanalı</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>Kayıt Yok</translation>
    </message>
    <message>
        <source>TimeRecord</source>
        <translation>Zamanlı Kayıt</translation>
    </message>
    <message>
        <source>Copy Setting to</source>
        <translation>Ayarları kopyala:</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tüm Kanallar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>QSysCnfStreamSetting</name>
    <message>
        <source>IP Channel</source>
        <translation>IP Kanalı</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Ana Akış</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Alt Akış</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Sıkıştırma</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation>Bit Hızı Denetimi</translation>
    </message>
    <message>
        <source>I frame Interval</source>
        <translation>I-Kare Aralığı</translation>
    </message>
    <message>
        <source>Bit Rate(kbps)</source>
        <translation>Bit Hızı(kbps)</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
    <message>
        <source>[1~200]</source>
        <translation>[1~200]</translation>
    </message>
    <message>
        <source>[200~8000]</source>
        <translation>[200~8000]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Locked Config</source>
        <translation>Kilitli Ayar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Stream Setting-Channel options</source>
        <translation>Akış Ayarı-Kanal seçenekleri</translation>
    </message>
    <message>
        <source>Input data is not legal!</source>
        <translation>Giriş verisi geçerli değil!</translation>
    </message>
    <message>
        <source>The settings of channel %1 are still being read, please apply again</source>
        <translation>%1 kanalının ayarları hâlâ okunuyor, lütfen yeniden uygulayın</translation>
    </message>
</context>
<context>
    <name>QSysCnfSystemInfo</name>
    <message>
        <source>Basic Infomation</source>
        <translation>Temel Bilgiler</translation>
    </message>
    <message>
        <source>Product Model</source>
        <translation>Ürün Modeli</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>Bulut Kimliği</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>Sofware Version</source>
        <translation>Yazılım Sürümü</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Donanım Sürümü</translation>
    </message>
    <message>
        <source>Telnet Port</source>
        <translation>Telnet Portu</translation>
    </message>
    <message>
        <source>Get more Information</source>
        <translation>Daha fazla bilgi alın</translation>
    </message>
    <message>
        <source>Follow the Public WeChat</source>
        <translation>WeChat resmî hesabını takip edin</translation>
    </message>
    <message>
        <source>Phone Monitoring</source>
        <translation>Telefonla İzleme</translation>
    </message>
    <message>
        <source>Scan QR code Download APP,
get the device ID</source>
        <translation>Uygulamayı indirmek için QR kodunu tarayın,
cihaz kimliğini alın</translation>
    </message>
</context>
<context>
    <name>QSysCnfTimeSetting</name>
    <message>
        <source>Date TimeZone NTP Set</source>
        <translation>Tarih Saat Dilimi NTP Ayarı</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Tarih Biçimi</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Sistem Saati</translation>
    </message>
    <message>
        <source>Time Zone Set</source>
        <translation>Saat Dilimi Ayarı</translation>
    </message>
    <message>
        <source>(GMT)Dublin,London,Lisbon,Casablanca</source>
        <translation>(GMT)Dublin,Londra,Lizbon,Kazablanka</translation>
    </message>
    <message>
        <source>(GMT+01:00)Amsterdam,Berlin,Madrid,Paris,Rome</source>
        <translation>(GMT+01:00)Amsterdam,Berlin,Madrid,Paris,Roma</translation>
    </message>
    <message>
        <source>(GMT+02:00)Athens,Jerusalem,Cairo,South Africa,Warsaw</source>
        <translation>(GMT+02:00)Atina,Kudüs,Kahire,Güney Afrika,Varşova</translation>
    </message>
    <message>
        <source>(GMT+03:00)Baghdad,Kuwait,Riyadh,Moscow</source>
        <translation>(GMT+03:00)Bağdat,Kuveyt,Riyad,Moskova</translation>
    </message>
    <message>
        <source>(GMT+03:30)Tehran</source>
        <translation>(GMT+03:30)Tahran</translation>
    </message>
    <message>
        <source>(GMT+04:00)Caucasian standard time,Abu Dhabi,Baku</source>
        <translation>(GMT+04:00)Kafkasya standart saati,Abu Dabi,Bakü</translation>
    </message>
    <message>
        <source>(GMT+4:30)Kabul</source>
        <translation>(GMT+4:30)Kabil</translation>
    </message>
    <message>
        <source>(GMT+05:00)in Fort Ye Catherine,Islamabad,Karachi</source>
        <translation>(GMT+05:00)Yekaterinburg,İslamabad,Karaçi</translation>
    </message>
    <message>
        <source>(GMT+05:30)Mumbai,Calcutta,Madras,New Delhi</source>
        <translation>(GMT+05:30)Mumbai,Kalküta,Madras,Yeni Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45)Kathmandu</source>
        <translation>(GMT+05:45)Katmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00)Almaty,Colombo Dhaka,Novosibirsk</source>
        <translation>(GMT+06:00)Almatı,Kolombo,Dakka,Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30)Yangon</source>
        <translation>(GMT+06:30)Yangon</translation>
    </message>
    <message>
        <source>(GMT+07:00)Bangkok,Hanoi,Jakarta</source>
        <translation>(GMT+07:00)Bangkok,Hanoi,Cakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00)Beijing,Kuala Lumpur,Singapore</source>
        <translation>(GMT+08:00)Pekin,Kuala Lumpur,Singapur</translation>
    </message>
    <message>
        <source>(GMT+09:00)Osaka,Sapporo,Seoul,Tokyo,Yakutsk</source>
        <translation>(GMT+09:00)Osaka,Sapporo,Seul,Tokyo,Yakutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30)Adelaide,Darwin</source>
        <translation>(GMT+09:30)Adelaide,Darwin</translation>
    </message>
    <message>
        <source>(GMT+10:00)Canberra,Guam,Melbourne,Sydney,Vladivostok</source>
        <translation>(GMT+10:00)Canberra,Guam,Melbourne,Sidney,Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00)Magadan,New Caledonia,Solomon Islands</source>
        <translation>(GMT+11:00)Magadan,Yeni Kaledonya,Solomon Adaları</translation>
    </message>
    <message>
        <source>(GMT+12:00)Oakland,Wellington,Fiji,Marshall Islands</source>
        <translation>(GMT+12:00)Auckland,Wellington,Fiji,Marshall Adaları</translation>
    </message>
    <message>
        <source>(GMT+13:00)Nukualofa,the Samoa Islands</source>
        <translation>(GMT+13:00)Nuku&apos;alofa,Samoa Adaları</translation>
    </message>
    <message>
        <source>(GMT-12:00)on the west,Eniwetok</source>
        <translation>(GMT-12:00)Tarih Çizgisi Batısı,Eniwetok</translation>
    </message>
    <message>
        <source>(GMT-11:00)Midway Islands,Samoa Islands</source>
        <translation>(GMT-11:00)Midway Adaları,Samoa Adaları</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Hawaii</translation>
    </message>
    <message>
        <source>(GMT-9:00)Alaska</source>
        <translation>(GMT-9:00)Alaska</translation>
    </message>
    <message>
        <source>(GMT-8:00)Pacific time(USA and Canada),Warner</source>
        <translation>(GMT-8:00)Pasifik saati(ABD ve Kanada),Tijuana</translation>
    </message>
    <message>
        <source>(GMT-7:00)mountain time(USA and Canada) Arizona</source>
        <translation>(GMT-7:00)Dağ saati(ABD ve Kanada) Arizona</translation>
    </message>
    <message>
        <source>(GMT-6:00)Central time(USA and Canada),Mexico City</source>
        <translation>(GMT-6:00)Merkezi saat(ABD ve Kanada),Meksiko</translation>
    </message>
    <message>
        <source>(GMT-5:00)Eastern time(U.S. and Canada),Bogota</source>
        <translation>(GMT-5:00)Doğu saati(ABD ve Kanada),Bogota</translation>
    </message>
    <message>
        <source>(GMT-4:30)Caracas</source>
        <translation>(GMT-4:30)Karakas</translation>
    </message>
    <message>
        <source>(GMT-4:00)The Atlantic time(Canada),La Paz</source>
        <translation>(GMT-4:00)Atlantik saati(Kanada),La Paz</translation>
    </message>
    <message>
        <source>(GMT-3:30)Newfoundland</source>
        <translation>(GMT-3:30)Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-3:00)Brasilia,Buenos Aires,Georgetown</source>
        <translation>(GMT-3:00)Brasilia,Buenos Aires,Georgetown</translation>
    </message>
    <message>
        <source>(GMT-2:00)In the Atlantic,ascension islands, the island of St.Helena</source>
        <translation>(GMT-2:00)Orta Atlantik,Ascension Adası,St. Helena Adası</translation>
    </message>
    <message>
        <source>(GMT-1:00)The fast islands,Cape Verde Islands</source>
        <translation>(GMT-1:00)Azor Adaları,Yeşil Burun Adaları</translation>
    </message>
    <message>
        <source>Usable DST</source>
        <translation>Yaz Saatini Kullan</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Birinci</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>İkinci</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Üçüncü</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>Dördüncü</translation>
    </message>
    <message>
        <source>Finally</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç Saati</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>SS:DD</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Saati</translation>
    </message>
    <message>
        <source>Clock Adjust</source>
        <translation>Saat Ayarlama</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>NVR clock adjustment can not be less than or equal to zero!</source>
        <translation>NVR saat ayarı sıfır veya daha küçük olamaz!</translation>
    </message>
    <message>
        <source>NVR clock adjustment can not be greater than 60 minutes!</source>
        <translation>NVR saat ayarı 60 dakikadan büyük olamaz!</translation>
    </message>
    <message>
        <source>Time Config Fail!</source>
        <translation>Saat yapılandırılamadı!</translation>
    </message>
</context>
<context>
    <name>QSysCnfUserSetting</name>
    <message>
        <source>Serial Number</source>
        <translation>Sıra No</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Kullanılabilir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Yetki</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Uzak</translation>
    </message>
    <message>
        <source>NVR Locate</source>
        <translation>NVR Yerel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Cannot delete online users!</source>
        <translation>Çevrimiçi kullanıcılar silinemez!</translation>
    </message>
    <message>
        <source>Delete User Fail</source>
        <translation>Kullanıcı silinemedi</translation>
    </message>
    <message>
        <source>Please select a user first!</source>
        <translation>Lütfen önce bir kullanıcı seçin!</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Main Stream</source>
        <translation>Ana Akış</translation>
    </message>
    <message>
        <source>Main Strem</source>
        <translation>Ana Akış</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Video And Audio</source>
        <translation>Video ve Ses</translation>
    </message>
    <message>
        <source>passive</source>
        <translation>pasif</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktif</translation>
    </message>
    <message>
        <source>day and night</source>
        <translation>gece ve gündüz</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manuel mod</translation>
    </message>
    <message>
        <source>Inverse passive</source>
        <translation>Ters pasif</translation>
    </message>
    <message>
        <source>Soft photosensitive</source>
        <translation>Yazılımsal ışık algılama</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>Port 1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Alt Akış</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20 dakika</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 dakika</translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation>40 dakika</translation>
    </message>
    <message>
        <source>50 minutes</source>
        <translation>50 dakika</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 dakika</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 dakika</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>İstasyon</translation>
    </message>
    <message>
        <source>Unencrypted</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>SD1,SD2,USB storage</source>
        <translation>SD1,SD2,USB depolama</translation>
    </message>
    <message>
        <source>SD1,USB,SD2 storage</source>
        <translation>SD1,USB,SD2 depolama</translation>
    </message>
    <message>
        <source>SD2,SD1,USB storage</source>
        <translation>SD2,SD1,USB depolama</translation>
    </message>
    <message>
        <source>SD2,USB,SD1 storage</source>
        <translation>SD2,USB,SD1 depolama</translation>
    </message>
    <message>
        <source>USB,SD1,SD2 storage</source>
        <translation>USB,SD1,SD2 depolama</translation>
    </message>
    <message>
        <source>USB,SD2,SD1 storage</source>
        <translation>USB,SD2,SD1 depolama</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Overlay Write</source>
        <translation>Üzerine Yaz</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 Dakika</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 Dakika</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 Dakika</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Anlık Görüntü</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Gece</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gündüz</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>İç mekân</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>Dış mekân</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Otomatik Beyaz Dengesi</translation>
    </message>
    <message>
        <source>Locke White Balance</source>
        <translation>Kilitli Beyaz Dengesi</translation>
    </message>
    <message>
        <source>Incandescent lamp</source>
        <translation>Akkor lamba</translation>
    </message>
    <message>
        <source>Diurnal lamp</source>
        <translation>Gün ışığı lambası</translation>
    </message>
    <message>
        <source>Warm light lamp</source>
        <translation>Sıcak ışık lambası</translation>
    </message>
    <message>
        <source>Tungsten lamp</source>
        <translation>Tungsten lamba</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Manuel Beyaz Dengesi</translation>
    </message>
    <message>
        <source>According To Time</source>
        <translation>Zamana Göre</translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation>Lütfen işlem yapılacak cihazı seçin</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Video is downloading, please wait for the download to finish.</source>
        <translation>Video indiriliyor, lütfen indirmenin bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Start time can not be greater than the end time.</source>
        <translation>Başlangıç zamanı bitiş zamanından büyük olamaz.</translation>
    </message>
    <message>
        <source>Cross-day download is not currently supported.</source>
        <translation>Günler arası indirme şu anda desteklenmiyor.</translation>
    </message>
    <message>
        <source>Stop playback and start downloading videos?</source>
        <translation>Oynatma durdurulup video indirilsin mi?</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>İndirmeyi başlat</translation>
    </message>
    <message>
        <source>Download failed, please download again!</source>
        <translation>İndirme başarısız, lütfen yeniden indirin!</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>Dosya dizini oluşturulamadı</translation>
    </message>
    <message>
        <source>download is over</source>
        <translation>indirme bitti</translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation>İndirme başarılı!</translation>
    </message>
    <message>
        <source>Download finished...</source>
        <translation>İndirme bitti...</translation>
    </message>
    <message>
        <source>There is no video in this time period.</source>
        <translation>Bu zaman aralığında video yok.</translation>
    </message>
    <message>
        <source>downloading...</source>
        <translation>indiriliyor...</translation>
    </message>
    <message>
        <source>Download finished...100%</source>
        <translation>İndirme bitti...100%</translation>
    </message>
    <message>
        <source>The maximum number of connections has been reached</source>
        <translation>En fazla bağlantı sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>Kayıt yok!</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
</context>
<context>
    <name>RecordSchedule</name>
    <message>
        <source>Form</source>
        <translation>Kayıt Planı</translation>
    </message>
    <message>
        <source>Add Strategy</source>
        <translation>Strateji Ekle</translation>
    </message>
    <message>
        <source>Delete Strategy</source>
        <translation>Stratejiyi Sil</translation>
    </message>
    <message>
        <source>  Record Device</source>
        <translation>  Kayıt Cihazı</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>  Record time</source>
        <translation>  Kayıt zamanı</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tüm gün</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>İş günü</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Drag up the time period for removal</source>
        <translation>Kaldırmak için zaman aralığını yukarı sürükleyin</translation>
    </message>
    <message>
        <source>Record strategy</source>
        <translation>Kayıt stratejisi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>The strategy name is too long, please enter a shorter name</source>
        <translation>Strateji adı çok uzun, lütfen daha kısa bir ad girin</translation>
    </message>
    <message>
        <source>The strategy is in the record, are you sure you want to delete it?</source>
        <translation>Strateji kayıt yapıyor, silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this strategy?</source>
        <translation>Bu stratejiyi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Please select the device you want to delete!</source>
        <translation>Lütfen silmek istediğiniz cihazı seçin!</translation>
    </message>
    <message>
        <source>Please add at least one device</source>
        <translation>Lütfen en az bir cihaz ekleyin</translation>
    </message>
    <message>
        <source>Please add at least one video save path</source>
        <translation>Lütfen en az bir video kayıt yolu ekleyin</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>There is not enough storage space to save the video file.</source>
        <translation>Video dosyasını kaydetmek için yeterli depolama alanı yok.</translation>
    </message>
    <message>
        <source>There is not enough disk space, the video will stop.</source>
        <translation>Yeterli disk alanı yok, video kaydı duracak.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Bilinmeyen cihaz</translation>
    </message>
    <message>
        <source>%1 - channel %2</source>
        <translation>%1 - kanal %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>kanal %1</translation>
    </message>
    <message>
        <source>Started, outside its record time now</source>
        <translation>Başlatıldı, şu an kayıt zamanı dışında</translation>
    </message>
    <message>
        <source>Waiting: the save path %1 is not available or takes no files; recording goes on when it is back</source>
        <translation>Bekliyor: kayıt yolu %1 kullanılamıyor ya da dosya kabul etmiyor; geri geldiğinde kayıt sürer</translation>
    </message>
    <message>
        <source>Recording to %1, %2 of %3 devices recording</source>
        <translation>%1 yoluna kaydediliyor, %3 cihazdan %2 tanesi kayıtta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıtta</translation>
    </message>
    <message>
        <source>Not recording now</source>
        <translation>Şu an kayıt yok</translation>
    </message>
    <message>
        <source>Offline: recording goes on when the device is back</source>
        <translation>Çevrim dışı: cihaz geri geldiğinde kayıt sürer</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (bulunamadı)</translation>
    </message>
    <message>
        <source>Not found: no device in the device list has this serial number, type and channel. Delete it and add the device again.</source>
        <translation>Bulunamadı: cihaz listesinde bu seri numarası, tür ve kanala sahip cihaz yok. Silin ve cihazı yeniden ekleyin.</translation>
    </message>
    <message>
        <source>%1 (no serial number)</source>
        <translation>%1 (seri numarası yok)</translation>
    </message>
    <message>
        <source>Added before the device told its serial number, and several devices could be meant: it records once its device is known.</source>
        <translation>Cihaz seri numarasını bildirmeden eklendi ve birden çok cihaz kastedilmiş olabilir: cihazı belli olunca kayda başlar.</translation>
    </message>
    <message>
        <source>%1 (cannot write)</source>
        <translation>%1 (yazılamıyor)</translation>
    </message>
    <message>
        <source>Its recording cannot be written to the save path.</source>
        <translation>Kaydı kayıt yoluna yazılamıyor.</translation>
    </message>
    <message>
        <source>%1 (writes nothing)</source>
        <translation>%1 (hiçbir şey yazmıyor)</translation>
    </message>
    <message>
        <source>Nothing of its recording has reached the save path for a while.</source>
        <translation>Bir süredir kaydından hiçbir şey kayıt yoluna ulaşmadı.</translation>
    </message>
    <message>
        <source>The strategy &quot;%1&quot; cannot record: its save path %2 is not available or takes no files. It records again by itself when the path is back.</source>
        <translation>&quot;%1&quot; stratejisi kayıt yapamıyor: kayıt yolu %2 kullanılamıyor ya da dosya kabul etmiyor. Yol geri geldiğinde kendiliğinden yeniden kaydeder.</translation>
    </message>
    <message>
        <source>The strategy &quot;%1&quot; cannot write the recording of %2 to %3; it tries again by itself.</source>
        <translation>&quot;%1&quot; stratejisi %2 kaydını %3 yoluna yazamıyor; kendiliğinden yeniden dener.</translation>
    </message>
    <message>
        <source>Not started at start-up: none of its save paths is available with room</source>
        <translation>Açılışta başlatılmadı: kayıt yollarının hiçbiri yer olarak kullanılabilir değil</translation>
    </message>
    <message>
        <source>The strategy %1 was not started: none of its save paths is available with room. Free some space or choose another save path, then switch it on.</source>
        <translation>%1 stratejisi başlatılmadı: kayıt yollarının hiçbiri yeterli yerle kullanılabilir değil. Biraz yer açın ya da başka bir kayıt yolu seçin, sonra açın.</translation>
    </message>
    <message>
        <source>Strategy &quot;%1&quot; stopped.</source>
        <translation>&quot;%1&quot; stratejisi durdu.</translation>
    </message>
    <message>
        <source>Strategy &quot;%1&quot; stopped, save path %2.</source>
        <translation>&quot;%1&quot; stratejisi durdu, kayıt yolu %2.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Durdu: %1</translation>
    </message>
</context>
<context>
    <name>RecordWnd</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>Kayıt Yedekleme</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç Saati</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Saati</translation>
    </message>
    <message>
        <source>Download Progress:</source>
        <translation>İndirme İlerlemesi:</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>İndirmeyi Başlat</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>İndirmeyi Bitir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>Kare atla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Görüntü yakala</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Vehicle shape</source>
        <translation>Araç şekli</translation>
    </message>
    <message>
        <source>Human shape</source>
        <translation>İnsan şekli</translation>
    </message>
    <message>
        <source>License plate</source>
        <translation>Plaka</translation>
    </message>
    <message>
        <source>Human face</source>
        <translation>İnsan yüzü</translation>
    </message>
    <message>
        <source>animal</source>
        <translation>Hayvan</translation>
    </message>
    <message>
        <source>high altitude parabola</source>
        <translation>Yüksekten atılan cisim</translation>
    </message>
    <message>
        <source>Current Device:</source>
        <translation>Geçerli Cihaz:</translation>
    </message>
    <message>
        <source>Inquire</source>
        <translation>Sorgula</translation>
    </message>
    <message>
        <source>Front end video</source>
        <translation>Cihazdaki video</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Timed video</source>
        <translation>Zamanlanmış video</translation>
    </message>
    <message>
        <source>IO alarm</source>
        <translation>IO alarmı</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Hareket Algılama</translation>
    </message>
    <message>
        <source>Audio and video</source>
        <translation>Ses ve video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Ana akış</translation>
    </message>
    <message>
        <source>Sub-stream</source>
        <translation>Alt akış</translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation>Artan sıralama</translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation>Azalan sıralama</translation>
    </message>
    <message>
        <source>prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The maximum number of connections has been reached</source>
        <translation>En fazla bağlantı sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>Kayıt yok!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>Dosya dizini oluşturulamadı</translation>
    </message>
    <message>
        <source>Save path:%1</source>
        <translation>Kayıt yolu:%1</translation>
    </message>
    <message>
        <source>Video is downloading, please stop downloading video first.</source>
        <translation>Video indiriliyor, lütfen önce indirmeyi durdurun.</translation>
    </message>
    <message>
        <source>Local video playback failed</source>
        <translation>Yerel video oynatılamadı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>The playback data has ended and the video has been broadcast to the last time / latest time of the video on that day</source>
        <translation>Oynatma verisi sona erdi; video o günün son kaydına kadar oynatıldı</translation>
    </message>
    <message>
        <source>Failed to get playback data, locate and play a video at a certain time on a certain day, no video at that time and no video at subsequent times.</source>
        <translation>Oynatma verisi alınamadı: belirli bir günün belirli bir saatine konumlanıp oynatılırken o saatte ve sonrasında video yok.</translation>
    </message>
    <message>
        <source>The total number of playback channels is full. The number of remote playback channels supported by the current NVR model has reached the upper limit.</source>
        <translation>Toplam oynatma kanalı sayısı dolu. Geçerli NVR modelinin desteklediği uzaktan oynatma kanalı sayısı üst sınıra ulaştı.</translation>
    </message>
    <message>
        <source>No remote permissions, the logged in user does not have corresponding remote permissions</source>
        <translation>Uzak izin yok: giriş yapan kullanıcının ilgili uzak izinleri yok</translation>
    </message>
    <message>
        <source>The device support simultaneous playback channels number is full</source>
        <translation>Cihazın desteklediği eşzamanlı oynatma kanalı sayısı dolu</translation>
    </message>
    <message>
        <source>The current number of previews is full</source>
        <translation>Geçerli önizleme sayısı dolu</translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation>Lütfen işlem yapılacak cihazı seçin</translation>
    </message>
    <message>
        <source>The device is not connected to a hard disk</source>
        <translation>Cihaza sabit disk bağlı değil</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Cihaz çevrimdışı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No video playback permission</source>
        <translation>Video oynatma izni yok</translation>
    </message>
</context>
<context>
    <name>RegionCrossFrame</name>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>CrossBoundary</source>
        <translation>Sınır Geçme</translation>
    </message>
</context>
<context>
    <name>RemoteCfg_Widget</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
    <message>
        <source>success</source>
        <translation>başarılı</translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
    <message>
        <source>Configuration failed</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Configuration successful</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
    <message>
        <source>Successe</source>
        <translation>Başarılı</translation>
    </message>
</context>
<context>
    <name>RemoteConfigSetting</name>
    <message>
        <source>Network Status</source>
        <translation>Ağ Durumu</translation>
    </message>
    <message>
        <source>Ethernet Setup</source>
        <translation>Ethernet Ayarı</translation>
    </message>
    <message>
        <source>Cloudhost Config</source>
        <translation>Bulut Sunucu Ayarı</translation>
    </message>
    <message>
        <source>MediaStream Setup</source>
        <translation>Medya Akışı Ayarı</translation>
    </message>
    <message>
        <source>GB28181 Setup</source>
        <translation>GB28181 Ayarı</translation>
    </message>
    <message>
        <source>IO Input Alarm</source>
        <translation>IO Giriş Alarmı</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>Hareket Alarmı</translation>
    </message>
    <message>
        <source>Humanoid detection</source>
        <translation>İnsan şekli algılama</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Yüz tanıma</translation>
    </message>
    <message>
        <source>License Plate Recognition</source>
        <translation>Plaka Tanıma</translation>
    </message>
    <message>
        <source>High altitude parabola</source>
        <translation>Yüksekten atılan cisim</translation>
    </message>
    <message>
        <source>Vehicle shape detection</source>
        <translation>Araç şekli algılama</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Video Yakalama</translation>
    </message>
    <message>
        <source>Time and Title</source>
        <translation>Saat ve Başlık</translation>
    </message>
    <message>
        <source>Video Encode</source>
        <translation>Video Kodlama</translation>
    </message>
    <message>
        <source>Picture Capture</source>
        <translation>Resim Yakalama</translation>
    </message>
    <message>
        <source>Audio Capture</source>
        <translation>Ses Yakalama</translation>
    </message>
    <message>
        <source>Audio Encode</source>
        <translation>Ses Kodlama</translation>
    </message>
    <message>
        <source>Light setting</source>
        <translation>Işık ayarı</translation>
    </message>
    <message>
        <source>Privacy Mask</source>
        <translation>Gizlilik Maskesi</translation>
    </message>
    <message>
        <source>Media Info</source>
        <translation>Medya Bilgisi</translation>
    </message>
    <message>
        <source>Account manage </source>
        <translation>Hesap yönetimi </translation>
    </message>
    <message>
        <source>Time Setup</source>
        <translation>Saat Ayarı</translation>
    </message>
    <message>
        <source>Devices Language</source>
        <translation>Cihaz Dili</translation>
    </message>
    <message>
        <source>Log Setup</source>
        <translation>Günlük Ayarı</translation>
    </message>
    <message>
        <source>System Maintain</source>
        <translation>Sistem Bakımı</translation>
    </message>
    <message>
        <source>Regular Maintain</source>
        <translation>Düzenli Bakım</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Cihaz Bilgisi</translation>
    </message>
    <message>
        <source>Audio board input</source>
        <translation>Ses kartı girişi</translation>
    </message>
    <message>
        <source>Remote Config</source>
        <translation>Uzaktan Yapılandırma</translation>
    </message>
    <message>
        <source>Remote Config [Gun-Channel]</source>
        <translation>Uzaktan Yapılandırma [Bullet Kanal]</translation>
    </message>
    <message>
        <source>Remote Config [Ball-Channel]</source>
        <translation>Uzaktan Yapılandırma [Dome Kanal]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Ağ Ayarı</translation>
    </message>
    <message>
        <source>Media Setup</source>
        <translation>Medya Ayarı</translation>
    </message>
    <message>
        <source>Smart Analyze</source>
        <translation>Akıllı Analiz</translation>
    </message>
    <message>
        <source>System Setup</source>
        <translation>Sistem Ayarı</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Donanım ayarı</translation>
    </message>
    <message>
        <source>Get System Config Information...</source>
        <translation>Sistem yapılandırma bilgileri alınıyor...</translation>
    </message>
    <message>
        <source>Get System Config Information failed: the device did not answer.
Choose the page again to load it.</source>
        <translation>Sistem yapılandırma bilgileri alınamadı: cihaz yanıt vermedi.
Yüklemek için sayfayı yeniden seçin.</translation>
    </message>
    <message>
        <source>Restarting the network, please wait...</source>
        <translation>Ağ yeniden başlatılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Factory reset succeed</source>
        <translation>Fabrika ayarlarına dönüldü</translation>
    </message>
    <message>
        <source>Factory reset failed(Failed to get the serial number)</source>
        <translation>Fabrika ayarlarına dönülemedi(seri numarası alınamadı)</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>Fabrika ayarlarına dönülemedi</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>RemoteConfigWait</name>
    <message>
        <source>Waiting for the device...</source>
        <translation>Cihaz bekleniyor...</translation>
    </message>
    <message>
        <source>The device did not answer in time. Please try again later</source>
        <translation>Cihaz zamanında yanıt vermedi. Lütfen daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Cihaz çevrim dışı</translation>
    </message>
</context>
<context>
    <name>ReplayCapture</name>
    <message>
        <source>prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Save path:%1</source>
        <translation>Kayıt yolu:%1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Failed to save the picture</source>
        <translation>Resim kaydedilemedi</translation>
    </message>
    <message>
        <source>Full screen display</source>
        <translation>Tam ekran göster</translation>
    </message>
    <message>
        <source>Standard display</source>
        <translation>Standart görünüm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Görüntü yakala</translation>
    </message>
    <message>
        <source>Browse the catalog</source>
        <translation>Klasöre göz at</translation>
    </message>
</context>
<context>
    <name>RunPresetDlg</name>
    <message>
        <source>Run Preset Point</source>
        <translation>Ön Ayar Noktasına Git</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Git</translation>
    </message>
    <message>
        <source>RunPresetDlg</source>
        <translation>Ön Ayar Noktasını Çalıştır</translation>
    </message>
</context>
<context>
    <name>ST_StoreSet_Widget</name>
    <message>
        <source>Storage Setting</source>
        <translation>Depolama Ayarı</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Yerel Depolama</translation>
    </message>
    <message>
        <source>Storage Media</source>
        <translation>Depolama Ortamı</translation>
    </message>
    <message>
        <source>Storage Strategy</source>
        <translation>Depolama Stratejisi</translation>
    </message>
    <message>
        <source>Maximum Recording Time</source>
        <translation>En Uzun Kayıt Süresi</translation>
    </message>
</context>
<context>
    <name>ST_TimeVideo_Widget</name>
    <message>
        <source>Schedule Record</source>
        <translation>Zamanlanmış Kayıt</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Video Biçimi</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medya Türü</translation>
    </message>
    <message>
        <source>Snap frequency(1-3600)</source>
        <translation>Anlık görüntü sıklığı(1-3600)</translation>
    </message>
    <message>
        <source>Seconds per sheet</source>
        <translation>Saniye/resim</translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation>FTP&apos;ye Yükle</translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation>E-postayla Gönder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
</context>
<context>
    <name>SY_Account_Widget</name>
    <message>
        <source>Account Manage</source>
        <translation>Hesap Yönetimi</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>User Group</source>
        <translation>Kullanıcı Grubu</translation>
    </message>
    <message>
        <source>User status</source>
        <translation>Kullanıcı durumu</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Kullanıcı Ekle</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Kullanıcı Sil</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Kullanıcı Düzenle</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Şifreyi Onayla</translation>
    </message>
    <message>
        <source>User Status</source>
        <translation>Kullanıcı Durumu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The information added to the user is incomplete, please confirm!</source>
        <translation>Kullanıcı için girilen bilgiler eksik, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>The input user password is not consistent, please confirm!</source>
        <translation>Girilen kullanıcı şifreleri uyuşmuyor, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>The added user has already existed, please confirm!</source>
        <translation>Eklenen kullanıcı zaten var, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>The user name or password is too long, please confirm!</source>
        <translation>Kullanıcı adı veya şifre çok uzun, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>Please select the user to delete!</source>
        <translation>Lütfen silinecek kullanıcıyı seçin!</translation>
    </message>
    <message>
        <source>Cannot delete your own user, please confirm!</source>
        <translation>Kendi kullanıcınızı silemezsiniz, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>Please select the user to edit!</source>
        <translation>Lütfen düzenlenecek kullanıcıyı seçin!</translation>
    </message>
    <message>
        <source>The information modifyed to the user is incomplete, please confirm!</source>
        <translation>Kullanıcının değiştirilen bilgileri eksik, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>User does not exist, please confirm!</source>
        <translation>Kullanıcı mevcut değil, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>Can&apos;t modify user [User Group] and [User Status], please confirm!</source>
        <translation>Kullanıcının [Kullanıcı Grubu] ve [Kullanıcı Durumu] değiştirilemez, lütfen kontrol edin!</translation>
    </message>
</context>
<context>
    <name>SY_ClockTime_Widget</name>
    <message>
        <source>Time Setup</source>
        <translation>Saat Ayarı</translation>
    </message>
    <message>
        <source>Update Mode</source>
        <translation>Güncelleme Modu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP Sunucusu</translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation>Bulut Sunucusu</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>NTP Server IP</source>
        <translation>NTP Sunucu IP</translation>
    </message>
    <message>
        <source>NTP Server Port</source>
        <translation>NTP Sunucu Portu</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Synchronize with the local time</source>
        <translation>Yerel saatle eşitle</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Yaz Saatini Etkinleştir</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Jan.</source>
        <translation>Oca.</translation>
    </message>
    <message>
        <source>Feb.</source>
        <translation>Şub.</translation>
    </message>
    <message>
        <source>Mar.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Apr.</source>
        <translation>Nis.</translation>
    </message>
    <message>
        <source>May.</source>
        <translation>May.</translation>
    </message>
    <message>
        <source>Jun.</source>
        <translation>Haz.</translation>
    </message>
    <message>
        <source>Jui.</source>
        <translation>Tem.</translation>
    </message>
    <message>
        <source>Aug.</source>
        <translation>Ağu.</translation>
    </message>
    <message>
        <source>Sep.</source>
        <translation>Eyl.</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>Eki.</translation>
    </message>
    <message>
        <source>Nov.</source>
        <translation>Kas.</translation>
    </message>
    <message>
        <source>Dec.</source>
        <translation>Ara.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Birinci</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>İkinci</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Üçüncü</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Dördüncü</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>DST Start Datetime</source>
        <translation>Yaz Saati Başlangıcı</translation>
    </message>
    <message>
        <source>DST End Datetime</source>
        <translation>Yaz Saati Bitişi</translation>
    </message>
    <message>
        <source>DST Offset Time</source>
        <translation>Yaz Saati Farkı</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 dakika</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 dakika</translation>
    </message>
    <message>
        <source>90 minutes</source>
        <translation>90 dakika</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 dakika</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Illegal NTP server address</source>
        <translation>Geçersiz NTP sunucu adresi</translation>
    </message>
    <message>
        <source>The device did not answer the clock setting</source>
        <translation>Cihaz saat ayarına yanıt vermedi</translation>
    </message>
    <message>
        <source>The device did not set its clock</source>
        <translation>Cihaz saatini ayarlamadı</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
</context>
<context>
    <name>SY_DevLanguage_Widget</name>
    <message>
        <source>Device language settings</source>
        <translation>Cihaz dili ayarları</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <source>EngLish</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>List of languages</source>
        <translation>Dil listesi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>SY_Log_Widget</name>
    <message>
        <source>System Log Setup</source>
        <translation>Sistem Günlüğü Ayarı</translation>
    </message>
    <message>
        <source>Output Log Type</source>
        <translation>Çıktı Günlüğü Türü</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>All Type</source>
        <translation>Tüm Türler</translation>
    </message>
    <message>
        <source>Stop When Full</source>
        <translation>Dolunca Durdur</translation>
    </message>
    <message>
        <source>Overwrite When Full</source>
        <translation>Dolunca Üzerine Yaz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation>FTP&apos;ye yükle</translation>
    </message>
    <message>
        <source>Send to Email</source>
        <translation>E-postayla gönder</translation>
    </message>
    <message>
        <source>Save Days(7-30)</source>
        <translation>Saklama Günü(7-30)</translation>
    </message>
    <message>
        <source>Storage Media</source>
        <translation>Depolama Ortamı</translation>
    </message>
    <message>
        <source>Storage Strategy</source>
        <translation>Depolama Stratejisi</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>Otomatik Yedekleme</translation>
    </message>
    <message>
        <source>Backup Type</source>
        <translation>Yedekleme Türü</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>SY_SystemMaintain_Widget</name>
    <message>
        <source>SystemMaintain</source>
        <translation>Sistem Bakımı</translation>
    </message>
    <message>
        <source>SimpleRecovery</source>
        <translation>Basit Geri Yükleme</translation>
    </message>
    <message>
        <source>Simply restore device parameters(save Ethernet and password config)</source>
        <translation>Cihaz parametrelerini basitçe geri yükle (Ethernet ve şifre ayarları korunur)</translation>
    </message>
    <message>
        <source>FullRecovery</source>
        <translation>Tam Geri Yükleme</translation>
    </message>
    <message>
        <source>Completely restore device parameters to factory settings</source>
        <translation>Cihaz parametrelerini tamamen fabrika ayarlarına döndür</translation>
    </message>
    <message>
        <source>HWDefRecovery</source>
        <translation>Donanım Varsayılanlarına Dön</translation>
    </message>
    <message>
        <source>Hardware default values recovery</source>
        <translation>Donanım varsayılan değerlerini geri yükle</translation>
    </message>
    <message>
        <source>(Do not operate without professional)</source>
        <translation>(Uzman olmayanlar işlem yapmasın)</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Yeniden Başlat</translation>
    </message>
    <message>
        <source>Factory hardware restored</source>
        <translation>Fabrika Donanım Ayarlarına Dön</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Successe</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
    <message>
        <source>Restore the device parameters (Ethernet and password settings are kept)? The device reboots.</source>
        <translation>Cihaz parametreleri geri yüklensin mi (Ethernet ve şifre ayarları korunur)? Cihaz yeniden başlar.</translation>
    </message>
    <message>
        <source>Restore all device parameters to the factory settings? The device reboots.</source>
        <translation>Tüm cihaz parametreleri fabrika ayarlarına döndürülsün mü? Cihaz yeniden başlar.</translation>
    </message>
    <message>
        <source>Restore the hardware default values? The device reboots.</source>
        <translation>Donanım varsayılan değerleri geri yüklensin mi? Cihaz yeniden başlar.</translation>
    </message>
    <message>
        <source>Reseting...</source>
        <translation>Sıfırlanıyor...</translation>
    </message>
    <message>
        <source>dev contain humanface and licesplate funcode, please confirm</source>
        <translation>Cihazda yüz ve plaka işlev kodu var, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>dev contain humanface funcode, please confirm</source>
        <translation>Cihazda yüz işlev kodu var, lütfen kontrol edin</translation>
    </message>
    <message>
        <source>dev contain licesplate funcode, please confirm</source>
        <translation>Cihazda plaka işlev kodu var, lütfen kontrol edin</translation>
    </message>
</context>
<context>
    <name>SY_TimeMaintain_Widget</name>
    <message>
        <source>Regular maintenance</source>
        <translation>Düzenli bakım</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Maintenance Date</source>
        <translation>Bakım Tarihi</translation>
    </message>
    <message>
        <source>Maintenance Time</source>
        <translation>Bakım Saati</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>SY_VersionInfor_Widget</name>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Line-In</source>
        <translation>Hat Girişi</translation>
    </message>
    <message>
        <source>Normal infraredlight and pwm whitelight</source>
        <translation>Normal kızılötesi ve PWM beyaz ışık</translation>
    </message>
    <message>
        <source>Normal infraredlight</source>
        <translation>Normal kızılötesi ışık</translation>
    </message>
    <message>
        <source>PWM white light board</source>
        <translation>PWM beyaz ışık kartı</translation>
    </message>
    <message>
        <source>PWM Infrared Light Board</source>
        <translation>PWM kızılötesi ışık kartı</translation>
    </message>
    <message>
        <source>PWM infrared and white light board</source>
        <translation>PWM kızılötesi ve beyaz ışık kartı</translation>
    </message>
    <message>
        <source>No light board</source>
        <translation>Işık kartı yok</translation>
    </message>
    <message>
        <source>Passive infrared light board</source>
        <translation>Pasif kızılötesi ışık kartı</translation>
    </message>
    <message>
        <source>PWM Warm Light Board</source>
        <translation>PWM sıcak ışık kartı</translation>
    </message>
    <message>
        <source>PWM infrared warm light board</source>
        <translation>PWM kızılötesi sıcak ışık kartı</translation>
    </message>
    <message>
        <source>PWM infrared white light board</source>
        <translation>PWM kızılötesi beyaz ışık kartı</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Sistem Bilgisi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Kernel Version</source>
        <translation>Çekirdek Sürümü</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>Dosya Sistemi Sürümü</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Donanım Bilgisi</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Ses yapılandırması</translation>
    </message>
    <message>
        <source>Light board type</source>
        <translation>Işık kartı türü</translation>
    </message>
    <message>
        <source>Light board brightness</source>
        <translation>Işık kartı parlaklığı</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Sürüm Bilgisi</translation>
    </message>
    <message>
        <source>Function code Info</source>
        <translation>İşlev Kodu Bilgisi</translation>
    </message>
    <message>
        <source>Authorized Function code</source>
        <translation>Yetkilendirilmiş İşlev Kodu</translation>
    </message>
    <message>
        <source>Support Function Code</source>
        <translation>Desteklenen İşlev Kodu</translation>
    </message>
    <message>
        <source>Serial number has been copied to clipboard.</source>
        <translation>Seri numarası panoya kopyalandı.</translation>
    </message>
    <message>
        <source>File system version has been copied to clipboard.</source>
        <translation>Dosya sistemi sürümü panoya kopyalandı.</translation>
    </message>
</context>
<context>
    <name>ScheduleChoiceDialog</name>
    <message>
        <source>Strategy Choice</source>
        <translation>Strateji Seçimi</translation>
    </message>
    <message>
        <source>Please select a strategy:</source>
        <translation>Lütfen bir strateji seçin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SmartPageFrame</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The database %1 cannot be used: %2. It was left unchanged and the program ends. Move the file away or restore it from a backup, then start again.</source>
        <translation>%1 veritabanı kullanılamıyor: %2. Dosyaya dokunulmadı ve program kapanıyor. Dosyayı başka bir yere taşıyın veya bir yedekten geri yükleyin, sonra yeniden başlatın.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bir dosya değil</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>açılamıyor</translation>
    </message>
    <message>
        <source>it is not a settings text</source>
        <translation>bir ayar metni değil</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.
It was left unchanged and the defaults are used.
No drive letter is mapped: scheduled recording saves nothing until the file is mended or removed.</source>
        <translation>%1 ayar dosyası okunamadı: %2.
Dosyaya dokunulmadı ve varsayılanlar kullanılıyor.
Hiçbir sürücü harfi eşlenmedi: dosya onarılana ya da kaldırılana kadar zamanlanmış kayıt hiçbir şey kaydetmez.</translation>
    </message>
</context>
<context>
    <name>StoragePage</name>
    <message>
        <source>The device&apos;s record settings have not been read yet. Wait for them and save again.</source>
        <translation>Cihazın kayıt ayarları henüz okunmadı. Okunmalarını bekleyip yeniden kaydedin.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Configuration failed</source>
        <translation>Yapılandırma başarısız</translation>
    </message>
    <message>
        <source>Configuration successful</source>
        <translation>Yapılandırma başarılı</translation>
    </message>
</context>
<context>
    <name>TimeZone</name>
    <message>
        <source>(GMT-12:00)On the west, Eniwetok</source>
        <translation>(GMT-12:00)Tarih Çizgisi Batısı, Eniwetok</translation>
    </message>
    <message>
        <source>(GMT-11:00)Midway Islands, Samoa Islands</source>
        <translation>(GMT-11:00)Midway Adaları, Samoa Adaları</translation>
    </message>
    <message>
        <source>(GMT-10:00)Hawaii</source>
        <translation>(GMT-10:00)Hawaii</translation>
    </message>
    <message>
        <source>(GMT-09:00)Alaska</source>
        <translation>(GMT-09:00)Alaska</translation>
    </message>
    <message>
        <source>(GMT-08:00)Pacific time (USA and Canada), Warner</source>
        <translation>(GMT-08:00)Pasifik saati (ABD ve Kanada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00)mountain time (USA and Canada), Arizona</source>
        <translation>(GMT-07:00)Dağ saati (ABD ve Kanada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00)Central time (USA and Canada), Mexico City</source>
        <translation>(GMT-06:00)Merkezi saat (ABD ve Kanada), Meksiko</translation>
    </message>
    <message>
        <source>(GMT-05:00)Eastern time (U.S. and Canada), Bogota</source>
        <translation>(GMT-05:00)Doğu saati (ABD ve Kanada), Bogota</translation>
    </message>
    <message>
        <source>(GMT-04:30)Caracas</source>
        <translation>(GMT-04:30)Karakas</translation>
    </message>
    <message>
        <source>(GMT-04:00)The Atlantic time (Canada), La Paz</source>
        <translation>(GMT-04:00)Atlantik saati (Kanada), La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30)Newfoundland</source>
        <translation>(GMT-03:30)Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-03:00)Brasilia, Buenos Aires, Georgetown</source>
        <translation>(GMT-03:00)Brasilia, Buenos Aires, Georgetown</translation>
    </message>
    <message>
        <source>(GMT-02:00)In the Atlantic, ascension islands, the island of St. Helena</source>
        <translation>(GMT-02:00)Orta Atlantik, Ascension Adası, St. Helena Adası</translation>
    </message>
    <message>
        <source>(GMT-01:00)The fast islands, Cape Verde Islands</source>
        <translation>(GMT-01:00)Azor Adaları, Yeşil Burun Adaları</translation>
    </message>
    <message>
        <source>(GMT)Dublin, London, Lisbon, Casablanca</source>
        <translation>(GMT)Dublin, Londra, Lizbon, Kazablanka</translation>
    </message>
    <message>
        <source>(GMT+01:00)Amsterdam, Berlin, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00)Amsterdam, Berlin, Madrid, Paris, Roma</translation>
    </message>
    <message>
        <source>(GMT+02:00)Athens, Jerusalem, Cairo, South Africa, Warsaw</source>
        <translation>(GMT+02:00)Atina, Kudüs, Kahire, Güney Afrika, Varşova</translation>
    </message>
    <message>
        <source>(GMT+03:00)Baghdad, Kuwait, Riyadh, Moscow</source>
        <translation>(GMT+03:00)Bağdat, Kuveyt, Riyad, Moskova</translation>
    </message>
    <message>
        <source>(GMT+03:30)Tehran</source>
        <translation>(GMT+03:30)Tahran</translation>
    </message>
    <message>
        <source>(GMT+04:00)Caucasian standard time, Abu Dhabi, Baku</source>
        <translation>(GMT+04:00)Kafkasya standart saati, Abu Dabi, Bakü</translation>
    </message>
    <message>
        <source>(GMT+04:30)Kabul</source>
        <translation>(GMT+04:30)Kabil</translation>
    </message>
    <message>
        <source>(GMT+05:00)in Fort Ye Catherine, Islamabad, Karachi</source>
        <translation>(GMT+05:00)Yekaterinburg, İslamabad, Karaçi</translation>
    </message>
    <message>
        <source>(GMT+05:30)Mumbai, Calcutta, Madras, New Delhi</source>
        <translation>(GMT+05:30)Mumbai, Kalküta, Madras, Yeni Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45)Kathmandu</source>
        <translation>(GMT+05:45)Katmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00)Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00)Almatı, Kolombo, Dakka, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30)Yangon</source>
        <translation>(GMT+06:30)Yangon</translation>
    </message>
    <message>
        <source>(GMT+07:00)Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00)Bangkok, Hanoi, Cakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00)Beijing, Kuala Lumpur, Singapore</source>
        <translation>(GMT+08:00)Pekin, Kuala Lumpur, Singapur</translation>
    </message>
    <message>
        <source>(GMT+09:00)Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00)Osaka, Sapporo, Seul, Tokyo, Yakutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30)Adelaide, Darwin</source>
        <translation>(GMT+09:30)Adelaide, Darwin</translation>
    </message>
    <message>
        <source>(GMT+10:00)Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00)Canberra, Guam, Melbourne, Sidney, Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00)Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00)Magadan, Yeni Kaledonya, Solomon Adaları</translation>
    </message>
    <message>
        <source>(GMT+12:00)Oakland, Wellington, Fiji, Marshall Islands</source>
        <translation>(GMT+12:00)Auckland, Wellington, Fiji, Marshall Adaları</translation>
    </message>
    <message>
        <source>(GMT+13:00)Nukualofa, the Samoa Islands</source>
        <translation>(GMT+13:00)Nuku&apos;alofa, Samoa Adaları</translation>
    </message>
</context>
<context>
    <name>ToolPage</name>
    <message>
        <source>Form</source>
        <translation>Araç Sayfası</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Kontrol paneli</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Bölme</translation>
    </message>
</context>
<context>
    <name>VideoForm</name>
    <message>
        <source>The device is offline</source>
        <translation>Cihaz çevrimdışı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The recording time is too short. Please stop after 10 seconds</source>
        <translation>Kayıt süresi çok kısa. Lütfen 10 saniye geçtikten sonra durdurun</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Save Path: %1</source>
        <translation>Kayıt Yolu: %1</translation>
    </message>
    <message>
        <source>Failure!</source>
        <translation>Başarısız!</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>Dosya dizini oluşturulamadı</translation>
    </message>
    <message>
        <source>This channel does not support intercom</source>
        <translation>Bu kanal interkomu desteklemiyor</translation>
    </message>
    <message>
        <source>No intercom permission</source>
        <translation>İnterkom izni yok</translation>
    </message>
    <message>
        <source>The device does not support audio!</source>
        <translation>Cihaz sesi desteklemiyor!</translation>
    </message>
    <message>
        <source>Enable talkback failure!</source>
        <translation>İnterkom etkinleştirilemedi!</translation>
    </message>
    <message>
        <source>Close the talkback failed!</source>
        <translation>İnterkom kapatılamadı!</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Akış</translation>
    </message>
    <message>
        <source>Mainstream</source>
        <translation>Ana akış</translation>
    </message>
    <message>
        <source>Substream</source>
        <translation>Alt akış</translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation>Önizlemeyi durdur</translation>
    </message>
    <message>
        <source>Stop all preview</source>
        <translation>Tüm önizlemeleri durdur</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Manuel kayıt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Görüntü yakala</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>İnterkom</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Remote Setting</source>
        <translation>Uzaktan Ayar</translation>
    </message>
    <message>
        <source>Sync.time</source>
        <translation>Saat eşitle</translation>
    </message>
    <message>
        <source>Video Manage</source>
        <translation>Video Yönetimi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Video Penceresi</translation>
    </message>
    <message>
        <source>The device refused the user name or password</source>
        <translation>Cihaz kullanıcı adını ya da parolayı reddetti</translation>
    </message>
    <message>
        <source>The device does not answer. Trying again...</source>
        <translation>Cihaz yanıt vermiyor. Yeniden deneniyor...</translation>
    </message>
    <message>
        <source>The video could not be opened. Trying again...</source>
        <translation>Video açılamadı. Yeniden deneniyor...</translation>
    </message>
    <message>
        <source>Not enough free space on the disk to record in %1</source>
        <translation>%1 içinde kayıt için diskte yeterli boş alan yok</translation>
    </message>
    <message>
        <source>Recording stopped: the file could not be written (the disk is full or refuses files). Saved so far: %1</source>
        <translation>Kayıt durdu: dosya yazılamadı (disk dolu ya da dosya kabul etmiyor). Şimdiye kadar kaydedilen: %1</translation>
    </message>
    <message>
        <source>Recording stopped: the stream was lost and the recording could not go on. Saved so far: %1</source>
        <translation>Kayıt durdu: akış kesildi ve kayıt sürdürülemedi. Şimdiye kadar kaydedilen: %1</translation>
    </message>
</context>
<context>
    <name>VideoFormConsole</name>
    <message>
        <source>Form</source>
        <translation>Video Denetim Çubuğu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>İnterkom</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Görüntü yakala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>VideoRecordStatus</name>
    <message>
        <source>Form</source>
        <translation>Kayıt Durumu</translation>
    </message>
</context>
<context>
    <name>ViewHelpDlg</name>
    <message>
        <source>ViewHelpDlg</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Cloud platform registration account</source>
        <translation>Bulut platformu kayıt hesabı</translation>
    </message>
    <message>
        <source>Account registered through Pavolen APP:</source>
        <translation>Pavolen uygulamasıyla kaydedilen hesap:</translation>
    </message>
    <message>
        <source>1. Mobile phone number registration (enter mobile phone number);</source>
        <translation>1. Cep telefonu numarasıyla kayıt (cep telefonu numarasını girin);</translation>
    </message>
    <message>
        <source>2. Email registration (enter email);</source>
        <translation>2. E-postayla kayıt (e-posta adresini girin);</translation>
    </message>
    <message>
        <source>3. WeChat registration (enter the user name, log in to Pavolen APP through WeChat and click [My] to view the user name, enter the account management to set the password);</source>
        <translation>3. WeChat ile kayıt (kullanıcı adını girin; kullanıcı adını görmek için Pavolen uygulamasına WeChat ile giriş yapıp [Profilim]&apos;e dokunun, şifreyi ayarlamak için hesap yönetimine girin);</translation>
    </message>
</context>
<context>
    <name>WatchPresetDlg</name>
    <message>
        <source>Get</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Çağır</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>preset set</source>
        <translation>Ön ayar belirleme</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>Ön ayar noktası</translation>
    </message>
    <message>
        <source>watch postion</source>
        <translation>İzleme konumu</translation>
    </message>
    <message>
        <source>please select a preset point</source>
        <translation>Lütfen bir ön ayar noktası seçin</translation>
    </message>
</context>
<context>
    <name>WeekPeriods</name>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç Saati</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Saati</translation>
    </message>
</context>
<context>
    <name>ptzcruiseeditwidget</name>
    <message>
        <source>AddOrbitDlg</source>
        <translation>Tur Düzenleme</translation>
    </message>
    <message>
        <source>Edit Cruise</source>
        <translation>Turu Düzenle</translation>
    </message>
    <message>
        <source>Cruise Preset</source>
        <translation>Tur Ön Ayarları</translation>
    </message>
    <message>
        <source>AddPreset</source>
        <translation>Ön Ayar Ekle</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>Bekleme Süresi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>recordAddDevicesDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Kayıt Cihazı Ekle</translation>
    </message>
    <message>
        <source>Add Record Device</source>
        <translation>Kayıt Cihazı Ekle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Hold down the CTRL key to select more, press CTRL+A to select all.</source>
        <translation>Birden çok seçmek için CTRL tuşunu basılı tutun, tümünü seçmek için CTRL+A&apos;ya basın.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Only 20 devices are allowed to be added to a single strategy</source>
        <translation>Tek bir stratejiye en fazla 20 cihaz eklenebilir</translation>
    </message>
    <message>
        <source>The other strategy have been added!</source>
        <translation>Başka bir stratejiye eklenmiş!</translation>
    </message>
</context>
<context>
    <name>recordAdvanceConfigDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Gelişmiş Yapılandırma</translation>
    </message>
    <message>
        <source>Advanced Configuration</source>
        <translation>Gelişmiş Yapılandırma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save Policy</source>
        <translation>Kaydetme Politikası</translation>
    </message>
    <message>
        <source>Delete the old video when it&apos;s full</source>
        <translation>Dolunca eski videoyu sil</translation>
    </message>
    <message>
        <source>Stop the video when it&apos;s full</source>
        <translation>Dolunca kaydı durdur</translation>
    </message>
    <message>
        <source> File config</source>
        <translation> Dosya ayarları</translation>
    </message>
    <message>
        <source>Single File time</source>
        <translation>Tek dosya süresi</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Dk</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Akış türü</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Ana akış</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Alt akış</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ses Kaydet</translation>
    </message>
    <message>
        <source>Save path</source>
        <translation>Kayıt yolu</translation>
    </message>
    <message>
        <source>Please add at least one video save path</source>
        <translation>Lütfen en az bir video kayıt yolu ekleyin</translation>
    </message>
</context>
</TS>
