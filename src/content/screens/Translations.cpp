/*
 * Holds the interface's phrase book, from English to five languages, and applies it to built
 * screens. The constant table becomes a map keyed by the English text, and the lookups go through
 * that map. Localize walks an object tree and treats two kinds of text differently: an input
 * field's placeholder is replaced on the spot, while a label gets a Translate_Script that is given
 * the lookup function and the label's text. The tree must be complete by then, since objects added
 * afterwards are not visited.
 */
#include "content/screens/Translations.h"

#include <map>

#include "frontend/screens/Translate_Script.h"
#include "platform/device/Device.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

// One row of the book. The rows below are filled by position, so the order of the fields is the
// order of the columns: two texts swapped in a row still compile, and one language then shows
// another's words. A row that stops early compiles too and leaves null pointers for the languages
// at its end, so each row needs all six texts.
struct Phrase {
  // The key, matched by its exact characters: "Join" has a row, "JOIN" would need one of its own,
  // and "Loading.." has two dots. When a screen's English wording changes, it must change here as
  // well, or the lookup misses. The view points into a string literal, which lives as long as the
  // program, so the map can keep it without copying the text.
  std::string_view english;
  // The Arabic here is not yet shaped; that waits until the map is built. The other four are taken
  // over as they stand.
  const char *arabic, *russian, *spanish, *french, *german;
};

// Each phrase is one line: Arabic is shaped beforehand, and could not be wrapped. The sign-up's messages, the shops'
// USE, SELECT, BUY and OWNED, the pages' titles and the friend rows' states and places are shown as they stand, in
// every language, so they have no entry.
// clang-format off
constexpr Phrase kPhrases[] = {
    {"START", "ابدأ", "СТАРТ", "JUGAR", "JOUER", "START"},
    {"SOLO", "فردي", "СОЛО", "SOLO", "SOLO", "SOLO"},
    {"SQUAD", "فريق", "ОТРЯД", "EQUIPO", "ÉQUIPE", "TEAM"},
    {"ROOMS", "الغرف", "КОМНАТЫ", "SALAS", "SALONS", "RÄUME"},
    {"STORE", "المتجر", "МАГАЗИН", "TIENDA", "BOUTIQUE", "SHOP"},
    {"SKINS", "الأزياء", "СКИНЫ", "ASPECTOS", "TENUES", "SKINS"},
    {"WEAPONS", "الأسلحة", "ОРУЖИЕ", "ARMAS", "ARMES", "WAFFEN"},
    {"COINS", "العملات", "МОНЕТЫ", "MONEDAS", "PIÈCES", "MÜNZEN"},
    {"SEASON 1", "الموسم الأول", "СЕЗОН 1", "TEMPORADA 1", "SAISON 1", "SAISON 1"},
    {"REGION", "المنطقة", "РЕГИОН", "REGIÓN", "RÉGION", "REGION"},
    {"Europe", "أوروبا", "Европа", "Europa", "Europe", "Europa"},
    {"America", "أمريكا", "Америка", "América", "Amérique", "Amerika"},
    {"Asia", "آسيا", "Азия", "Asia", "Asie", "Asien"},
    {"Loading..", "جار التحميل", "Загрузка..", "Cargando..", "Chargement..", "Lädt.."},
    {"Connecting..", "جار الاتصال", "Подключение..", "Conectando..", "Connexion..", "Verbinde.."},
    {"Finding a match..", "جار البحث عن مباراة", "Поиск матча..", "Buscando partida..", "Recherche d'une partie..", "Suche Spiel.."},
    {"CHOOSE A MODE", "اختر النمط", "ВЫБЕРИТЕ РЕЖИМ", "ELIGE UN MODO", "CHOISIS UN MODE", "WÄHLE EINEN MODUS"},
    {"Be the last one standing", "كن آخر الصامدين", "Останься последним", "Sé el último en pie", "Sois le dernier debout", "Überlebe als Letzter"},
    {"Hunters against hunted", "الصيادون ضد المطاردين", "Охотники против добычи", "Cazadores contra presas", "Chasseurs contre proies", "Jäger gegen Gejagte"},
    {"No room is open. Press START to open one.", "لا توجد غرفة مفتوحة. اضغط ابدأ لفتح واحدة", "Открытых комнат нет. Нажмите СТАРТ.", "No hay salas abiertas. Pulsa JUGAR.", "Aucun salon ouvert. Appuie sur JOUER.", "Kein Raum offen. Drücke START."},

    {"WELCOME", "أهلا بك", "ДОБРО ПОЖАЛОВАТЬ", "BIENVENIDO", "BIENVENUE", "WILLKOMMEN"},
    {"Choose your nickname", "اختر اسمك المستعار", "Выберите никнейм", "Elige tu apodo", "Choisis ton pseudo", "Wähle deinen Namen"},
    {"MALE", "ذكر", "ПАРЕНЬ", "HOMBRE", "HOMME", "MANN"},
    {"FEMALE", "أنثى", "ДЕВУШКА", "MUJER", "FEMME", "FRAU"},
    {"SIGN UP", "تسجيل", "НАЧАТЬ", "REGISTRARSE", "S'INSCRIRE", "ANMELDEN"},
    {"Leave without a nickname?", "هل تغادر دون اسم مستعار؟", "Уйти без никнейма?", "¿Salir sin apodo?", "Partir sans pseudo ?", "Ohne Namen gehen?"},
    {"NO CONNECTION", "لا يوجد اتصال", "НЕТ СОЕДИНЕНИЯ", "SIN CONEXIÓN", "PAS DE CONNEXION", "KEINE VERBINDUNG"},
    {"The server cannot be reached.", "تعذر الوصول إلى الخادم", "Сервер недоступен.", "No se puede conectar al servidor.", "Le serveur est injoignable.", "Der Server ist nicht erreichbar."},
    {"The game data could not be downloaded.", "تعذر تنزيل بيانات اللعبة", "Не удалось загрузить данные игры.", "No se pudieron descargar los datos.", "Le téléchargement a échoué.", "Der Download ist fehlgeschlagen."},
    {"DISCONNECTED", "انقطع الاتصال", "СВЯЗЬ ПОТЕРЯНА", "DESCONECTADO", "DÉCONNECTÉ", "GETRENNT"},
    {"RETRY", "أعد المحاولة", "ПОВТОРИТЬ", "REINTENTAR", "RÉESSAYER", "NOCHMAL"},
    {"QUIT", "خروج", "ВЫЙТИ", "SALIR", "QUITTER", "BEENDEN"},
    {"STAY", "البقاء", "ОСТАТЬСЯ", "QUEDARME", "RESTER", "BLEIBEN"},
    {"Do you want to leave the game?", "هل تريد مغادرة اللعبة؟", "Выйти из игры?", "¿Quieres salir del juego?", "Veux-tu quitter le jeu ?", "Willst du das Spiel verlassen?"},
    {"NEW VERSION", "إصدار جديد", "НОВАЯ ВЕРСИЯ", "NUEVA VERSIÓN", "NOUVELLE VERSION", "NEUE VERSION"},
    {"This version is too old to play online.", "هذا الإصدار قديم ولا يمكن اللعب به", "Эта версия устарела.", "Esta versión es demasiado antigua.", "Cette version est trop ancienne.", "Diese Version ist zu alt."},
    {"UPDATE", "تحديث", "ОБНОВИТЬ", "ACTUALIZAR", "METTRE À JOUR", "AKTUALISIEREN"},
    {"HAVING FUN?", "هل تستمتع؟", "НРАВИТСЯ ИГРА?", "¿TE DIVIERTES?", "TU T'AMUSES ?", "MACHT ES SPASS?"},
    {"Rate the game and get 300 coins.", "قيم اللعبة واحصل على 300 عملة", "Оцените игру и получите 300 монет.", "Valora el juego y gana 300 monedas.", "Note le jeu et gagne 300 pièces.", "Bewerte das Spiel für 300 Münzen."},
    {"RATE", "قيم", "ОЦЕНИТЬ", "VALORAR", "NOTER", "BEWERTEN"},
    {"LATER", "لاحقا", "ПОЗЖЕ", "LUEGO", "PLUS TARD", "SPÄTER"},

    {"STATISTICS", "الإحصائيات", "СТАТИСТИКА", "ESTADÍSTICAS", "STATISTIQUES", "STATISTIK"},
    {"Matches", "المباريات", "Матчи", "Partidas", "Parties", "Spiele"},
    {"Wins", "الانتصارات", "Победы", "Victorias", "Victoires", "Siege"},
    {"Losses", "الخسائر", "Поражения", "Derrotas", "Défaites", "Niederlagen"},
    {"Kills", "الإقصاءات", "Убийства", "Bajas", "Éliminations", "Abschüsse"},
    {"Team work", "العمل الجماعي", "Командная игра", "Trabajo en equipo", "Esprit d'équipe", "Teamarbeit"},
    {"Rank", "الترتيب", "Место", "Puesto", "Rang", "Rang"},

    {"Coins are earned by playing", "تكسب العملات باللعب", "Монеты зарабатываются в игре", "Las monedas se ganan jugando", "Les pièces se gagnent en jouant", "Münzen verdienst du im Spiel"},
    {"Finish a match", "أكمل مباراة", "Завершите матч", "Termina una partida", "Termine une partie", "Beende ein Spiel"},
    {"Win a match", "اربح مباراة", "Выиграйте матч", "Gana una partida", "Gagne une partie", "Gewinne ein Spiel"},
    {"Eliminate a player", "أقص لاعبا", "Устраните игрока", "Elimina a un jugador", "Élimine un joueur", "Schalte einen Spieler aus"},
    {"MISSIONS", "المهام", "ЗАДАНИЯ", "MISIONES", "MISSIONS", "MISSIONEN"},
    {"A video offered after a match pays 50 coins.", "الفيديو بعد المباراة يمنحك 50 عملة", "Видео после матча даёт 50 монет.", "Un vídeo tras la partida da 50 monedas.", "Une vidéo après la partie vaut 50 pièces.", "Ein Video nach dem Spiel bringt 50 Münzen."},
    {"TOO DARK?", "الصورة مظلمة؟", "СЛИШКОМ ТЕМНО?", "¿MUY OSCURO?", "TROP SOMBRE ?", "ZU DUNKEL?"},
    {"Turn up the light in the lobby.", "زد الإضاءة في الردهة", "Прибавьте света в лобби.", "Sube la luz del vestíbulo.", "Augmente la lumière de l'accueil.", "Mach das Licht in der Lobby heller."},
    {"BRIGHTEN", "إضاءة", "ЯРЧЕ", "ACLARAR", "ÉCLAIRCIR", "HELLER"},
    {"No friends yet. Add one by name, or tap a line in the chat.", "لا أصدقاء بعد. أضف صديقا باسمه أو اضغط على سطر في الدردشة", "Друзей пока нет. Добавьте по имени или нажмите на строку в чате.", "Aún no tienes amigos. Añade uno por su apodo o toca una línea del chat.", "Pas encore d'amis. Ajoute-en un par son pseudo ou touche une ligne du chat.", "Noch keine Freunde. Füge einen per Name hinzu oder tippe auf eine Chatzeile."},
    {"No friend requests yet.", "لا توجد طلبات صداقة بعد", "Заявок в друзья пока нет.", "Aún no hay solicitudes.", "Aucune demande pour l'instant.", "Noch keine Anfragen."},
    {"COIN PACKS", "حزم العملات", "НАБОРЫ МОНЕТ", "PAQUETES", "PACKS DE PIÈCES", "MÜNZPAKETE"},
    {"Coming soon", "قريبا", "Скоро", "Próximamente", "Bientôt", "Demnächst"},

    {"Friends cannot be reached yet. Try again soon.", "الأصدقاء غير متاحين بعد. حاول بعد قليل", "Друзья пока недоступны. Попробуйте чуть позже.", "Aún no se puede llegar a los amigos. Inténtalo pronto.", "Les amis sont encore injoignables. Réessaie bientôt.", "Freunde sind noch nicht erreichbar. Versuch es gleich noch einmal."},
    {"Friends", "الأصدقاء", "Друзья", "Amigos", "Amis", "Freunde"},
    {"Requests", "الطلبات", "Заявки", "Solicitudes", "Demandes", "Anfragen"},
    {"Add", "إضافة", "Добавить", "Añadir", "Ajouter", "Neu"},
    {"ADD A FRIEND", "أضف صديقا", "ДОБАВИТЬ ДРУГА", "AÑADIR UN AMIGO", "AJOUTER UN AMI", "FREUND HINZUFÜGEN"},
    {"Nickname", "الاسم المستعار", "Никнейм", "Apodo", "Pseudo", "Name"},
    {"Send", "إرسال", "Отправить", "Enviar", "Envoyer", "Senden"},
    {"Join", "انضم", "Войти", "Unirse", "Entrer", "Dazu"},
    {"Add friend", "أضف صديقا", "В друзья", "Añadir amigo", "Ajouter en ami", "Hinzufügen"},
    {"Join party", "انضم للفريق", "В группу", "Unirse", "Rejoindre", "Beitreten"},
    {"Kick", "طرد", "Исключить", "Expulsar", "Exclure", "Rauswerfen"},
    {"Unfriend", "إلغاء الصداقة", "Удалить", "Eliminar", "Retirer", "Entfernen"},
    {"Block", "حظر", "Блокировать", "Bloquear", "Bloquer", "Blockieren"},
    {"Leave party", "غادر الفريق", "Выйти", "Salir", "Quitter", "Verlassen"},
    {"READY", "جاهز", "ГОТОВ", "LISTO", "PRÊT", "BEREIT"},
    {"In Match", "في مباراة", "В матче", "En partida", "En partie", "Im Spiel"},
    {"TOP 5", "أفضل خمسة", "ТОП 5", "TOP 5", "TOP 5", "TOP 5"},
    {"CHAT", "الدردشة", "ЧАТ", "CHAT", "DISCUSSION", "CHAT"},
    {"Say something, or tap a line to meet its sender", "اكتب شيئا أو اضغط على سطر لتتعرف على كاتبه", "Напишите что-нибудь или нажмите на строку", "Escribe algo o toca una línea", "Écris un mot ou touche une ligne", "Schreib etwas oder tippe auf eine Zeile"},

    {"HOW TO PLAY", "كيف تلعب", "КАК ИГРАТЬ", "CÓMO JUGAR", "COMMENT JOUER", "SO WIRD GESPIELT"},
    {"GAME MODES", "أنماط اللعب", "РЕЖИМЫ", "MODOS", "MODES", "SPIELMODI"},
    {"CONTROLS", "التحكم", "УПРАВЛЕНИЕ", "CONTROLES", "COMMANDES", "STEUERUNG"},
    {"Jump from the aeroplane and glide to a village", "اقفز من الطائرة وحلق نحو قرية", "Прыгайте с самолёта и летите к деревне", "Salta del avión y planea hasta un pueblo", "Saute de l'avion et plane vers un village", "Spring aus dem Flugzeug und gleite zu einem Dorf"},
    {"Open boxes to find weapons and medicine", "افتح الصناديق لتجد الأسلحة والدواء", "В ящиках лежат оружие и аптечки", "Abre cajas para hallar armas y medicinas", "Ouvre les caisses : armes et soins t'attendent", "In Kisten findest du Waffen und Medizin"},
    {"Stay inside the zone and outlast everyone", "ابق داخل المنطقة واصمد حتى النهاية", "Держитесь в зоне и переживите всех", "Quédate en la zona y sobrevive a todos", "Reste dans la zone et survis à tous", "Bleib in der Zone und überlebe alle"},
    {"In Vorezod Ured, hunt and hide for three rounds", "في النمط الثاني طارد واختبئ لثلاث جولات", "В Vorezod Ured охотьтесь и прячьтесь три раунда", "En Vorezod Ured, caza y escóndete tres rondas", "Dans Vorezod Ured, chasse et cache-toi trois manches", "In Vorezod Ured jagst und fliehst du drei Runden"},
    {"START finds an open room, or makes one", "زر ابدأ يجد غرفة مفتوحة أو ينشئ واحدة", "СТАРТ находит комнату или создаёт новую", "JUGAR busca una sala abierta o crea una", "JOUER trouve un salon ouvert ou en crée un", "START findet einen Raum oder eröffnet einen"},
    {"Up to four friends can form a party", "يمكن لأربعة أصدقاء تكوين فريق", "В группе может быть до четырёх друзей", "Hasta cuatro amigos pueden formar un grupo", "Jusqu'à quatre amis peuvent former un groupe", "Bis zu vier Freunde bilden eine Gruppe"},
    {"The party follows its leader into his room", "يتبع الفريق قائده إلى غرفته", "Группа идёт в комнату за лидером", "El grupo sigue al líder a su sala", "Le groupe suit son chef dans son salon", "Die Gruppe folgt ihrem Anführer"},
    {"The nearest region has the lowest ping", "أقرب منطقة هي الأسرع اتصالا", "В ближайшем регионе самый низкий пинг", "La región más cercana tiene menos ping", "La région la plus proche a le meilleur ping", "Die nächste Region hat den besten Ping"},
    {"Move with the stick, or with W A S D", "تحرك بعصا التحكم أو بلوحة المفاتيح", "Двигайтесь стиком или клавишами W A S D", "Muévete con la palanca o con W A S D", "Déplace-toi avec le stick ou W A S D", "Lauf mit dem Stick oder mit W A S D"},
    {"Drag, or move the mouse, to look around", "اسحب أو حرك الفأرة لتنظر حولك", "Осматривайтесь пальцем или мышью", "Arrastra o mueve el ratón para mirar", "Glisse ou bouge la souris pour regarder", "Sieh dich mit Finger oder Maus um"},
    {"Every button shows its key; Tab frees the pointer", "كل زر يعرض مفتاحه", "На кнопках указаны клавиши; Tab освобождает курсор", "Cada botón muestra su tecla; Tab libera el puntero", "Chaque bouton montre sa touche ; Tab libère la souris", "Jeder Knopf zeigt seine Taste; Tab löst den Zeiger"},
    {"Chop wood with the axe, then build cover", "اقطع الخشب بالفأس ثم ابن ساترا", "Рубите дерево топором и стройте укрытия", "Corta madera con el hacha y construye", "Coupe du bois à la hache, puis construis", "Schlag Holz mit der Axt und bau Deckung"},
};
// clang-format on

using Book = std::map<std::string_view, Translate_Script::Translations, std::less<>>;

// Finds the row for an English text, or gives null when the book has none. Null is an ordinary
// answer: the question "Remove from this device?" on a friend row, for one, has no entry. The
// pointer leads into a static map that does not change once built, so it stays good while the
// program runs, and the caller does not own it.
const Translate_Script::Translations* Translations(std::string_view english) {
  // Built by the first lookup and then kept, so the Arabic is shaped once per row and not once per
  // label. Calling the lambda at once lets the finished map be const. The language guarantees that
  // a local static is initialised one time, even if two threads arrive together.
  static const Book kBook = [] {
    Book book;
    for (const Phrase& phrase : kPhrases) {
      // The braces fill the fields in order: Arabic, Russian, Spanish, French, German. For "Wins"
      // the last three are "Victorias", "Victoires" and "Siege". A second row with the same
      // English text would silently replace the first, so one English phrase cannot carry two
      // meanings; screens that need different translations need different English wording.
      book[phrase.english] = {ShapeArabic(phrase.arabic), phrase.russian, phrase.spanish, phrase.french, phrase.german};
    }
    return book;
  }();
  // A search and not the index operator, which would add an empty row on a miss and does not work
  // on a const map.
  const auto found = kBook.find(english);
  return found == kBook.end() ? nullptr : &found->second;
}

}  // namespace

// Translates one text straight away, for a caller that holds a string and not a label. It adds
// just the choice of book: the overload with three arguments gets the lookup function itself,
// uncalled. For "Kick" that function finds the row with "Expulsar" in Spanish and "Exclure" in
// French.
std::string Translate(std::string_view english, Language language) {
  return Translate(Translations, english, language);
}

// Works from the leaves up to root itself. A label may be met twice, since one that already has a
// Translate_Script is left alone. A placeholder carries no such mark, so it should still be in
// English when this runs. Objects built later from a template need a call of their own, as the
// friend row makes at the end of its building.
void Localize(Object& root) {
  // The recursion ends at an object without children. No test of the active state is made here, so
  // a panel that is built hidden, such as the friend row's delete question, is prepared in the
  // same pass.
  for (Object* child : root.Children()) Localize(*child);
  if (auto* field = root.Find<InputField>()) {
    // The English placeholder is overwritten, once, for the language that the device has at this
    // moment. In German "Nickname" gives "Name", and the English is then gone, so the field does
    // not follow a later change of language by itself. The device is reached through the field's
    // own client, which spares the recursion a language parameter.
    field->placeholder = Translate(field->placeholder, field->GetClient().Get<Device>().language);
  }
  // Every label, so that the texts which the game sets later can be translated too.
  if (const Label* label = root.Find<Label>(); label && !root.Find<Translate_Script>()) {
    // The label's text as built serves as the key, so it must still be English here. The test
    // above keeps this to one script per object. A label whose text is not in the book gets a
    // script as well, because the book is not consulted at this point.
    root.Add<Translate_Script>(Translations, label->text);
  }
}

}  // namespace zd
